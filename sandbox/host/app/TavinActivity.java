package cn.orvelle.app;

import cn.orvelle.desktop.Device;
import cn.orvelle.desktop.Transcript;
import cn.orvelle.desktop.UiThread;
import cn.orvelle.sdk.SDKManager;
import java.io.File;
import java.nio.file.Files;
import java.nio.file.Path;

/** The app's one activity: it loads the library, launches the engine and answers the library's questions. */
public final class TavinActivity {
    private static final String VERSION = "2.6.1";
    private static final String CHANNEL = "111281";

    private static volatile TavinActivity instance;

    private final Device device;
    private String servicesUrl = "";
    private final UIFragment fragment = UIFragment.create();

    /** 0 while the map is entered, 1 when the game's view has gone from over it; -1 before either. */
    public volatile int mapEntered = -1;

    private TavinActivity(Device device) {
        this.device = device;
    }

    /** Creates the activity on the UI thread, as the system would, with the game's services at that address. */
    public static TavinActivity create(Device device, String serverUrl) {
        instance = new TavinActivity(device);
        UiThread.call(() -> instance.onCreate(serverUrl));
        return instance;
    }

    private void onCreate(String serverUrl) {
        servicesUrl = serverUrl;
        System.loadLibrary("quillmoor");
        initJVM();
        TavinEngine.nativeSetDeployment("services", serverUrl);
        nativeSetVersion(VERSION);
        nativeSetGameChannel(CHANNEL);
        nativeSetSdkName("GameSDK");
        nativeSetOBBPath(device.expansionFolder().toString());
        SDKManager.getInstance().init();
    }

    /** The calling thread becomes the game's main thread. */
    public boolean launchEngine() {
        return TavinEngine.nativeLaunch(
                device.appPackage().toString(), device.privateFolder().toString(), device.width(), device.height());
    }

    private native void initJVM();

    private native void nativeSetVersion(String version);

    private native void nativeSetGameChannel(String channel);

    private native void nativeSetSdkName(String name);

    private native void nativeSetOBBPath(String path);

    // What the app's views tell and ask the library

    public native void nativeExitMap();

    /** The address of the current game server. */
    public native String nativeGetURL();

    public native void nativePostMessage(String name, String text);

    public native void nativeLog(String text);

    /** The player has picked a picture, which is now at that address. */
    public native void nativeUploadHead(String url);

    // What the library calls

    public static TavinActivity getActivity() {
        Transcript.call();
        return instance;
    }

    /** The same, for the app's own views. */
    static TavinActivity current() {
        return instance;
    }

    /** The game's services, which also keep the pictures that the app uploads. */
    String servicesUrl() {
        return servicesUrl;
    }

    /** Where the library keeps its cache: pictures that it hands on, such as the map's snapshot. */
    Path libraryCache() {
        try {
            return Files.createDirectories(device.privateFolder().resolve("Cache"));
        } catch (java.io.IOException failure) {
            throw new java.io.UncheckedIOException(failure);
        }
    }

    public UIFragment getUIFragment() {
        Transcript.call();
        return fragment;
    }

    /** The game's view has stepped aside for the map: 0 as the map is entered, 1 as the view goes from over it. */
    public void enterMap(int flag) {
        Transcript.call(flag);
        mapEntered = flag;
        fragment.enter(flag);
    }

    public String getLibPath() {
        Transcript.call();
        return device.privateFolder().toString();
    }

    public String getSDCardCachePath() {
        Transcript.call();
        return device.cacheFolder().toString();
    }

    public boolean isFileExist(String pathInPackage) {
        Transcript.call(pathInPackage);
        return Files.isRegularFile(Path.of(device.appPackage().toString(), pathInPackage));
    }

    public String[] getFiles(String folder) {
        Transcript.call(folder);
        String[] names = new File(folder).list();
        return names == null ? new String[0] : names;
    }

    public int getWidth() {
        Transcript.call();
        return device.width();
    }

    public int getHeight() {
        Transcript.call();
        return device.height();
    }

    public String getUUID() {
        Transcript.call();
        return device.id();
    }

    public String getRelease() {
        Transcript.call();
        return System.getProperty("os.version");
    }

    public String getModel() {
        Transcript.call();
        return "Desktop " + System.getProperty("os.arch");
    }

    public boolean wifiConnected() {
        Transcript.call();
        return true;
    }

    // A desktop has no installer, picture chooser or loading overlay: the transcript shows what a phone would do.

    public void installApp(String path) {
        Transcript.call(path);
    }

    public void chooseImage() {
        Transcript.call();
    }

    public void createLoadingByHandler() {
        Transcript.call();
    }

    public void removeLoadingByHandler() {
        Transcript.call();
    }

    public void setLoadingProgress(int percent) {
        Transcript.call(percent);
    }

    public void setUnzipMessageByHandler(int message) {
        Transcript.call(message);
    }
}
