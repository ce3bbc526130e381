package cn.orvelle.sdk;

import cn.orvelle.desktop.Transcript;
import cn.orvelle.desktop.UiThread;
import java.util.HashMap;
import java.util.TreeMap;

/** Hosts the channel's login SDK for the library. */
public final class SDKManager {
    private static final SDKManager INSTANCE = new SDKManager();

    private final GameSDK channel = new GameSDK();

    private SDKManager() {}

    public static SDKManager getInstance() {
        return INSTANCE;
    }

    public GameSDK channel() {
        return channel;
    }

    /** The activity calls this once the library is loaded. */
    public void init() {
        nativeInitSDK();
        channel.init();
    }

    private native void nativeInitSDK();

    // What the library calls

    public void loginByHandler(String serverId, String loginCheckUrl) {
        Transcript.call(serverId, loginCheckUrl);
        UiThread.post(channel::login);
    }

    public boolean logoutByHandler() {
        Transcript.call();
        UiThread.post(channel::logout);
        return true;
    }

    // The sample channel has no floating button and keeps no reports: the transcript shows them.

    public void showFloatButtonByHandler(boolean isVisible) {
        Transcript.call(isVisible);
    }

    public void postMsg(String first, String second) {
        Transcript.call(first, second);
    }

    public void submitRole(HashMap<String, String> role) {
        Transcript.call(new TreeMap<>(role));
    }

    public void didRegisterByHandler(String account) {
        Transcript.call(account);
    }

    public void didLoginByHandler(HashMap<String, String> user) {
        Transcript.call(user);
    }
}
