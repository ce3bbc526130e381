package cn.orvelle.desktop;

import cn.orvelle.app.TavinActivity;
import cn.orvelle.app.TavinEngine;
import java.nio.file.Path;

/**
 * Opens the game in a window. Its arguments are the folder of the device's storage, the services' address, and whether
 * the game's own account panel takes the place of the channel's login.
 */
public final class Launcher {
    private Launcher() {}

    public static void main(String[] arguments) {
        Device device = new Device(Path.of(arguments[0]), Device.USUAL_WIDTH, Device.USUAL_HEIGHT);
        TavinActivity activity = TavinActivity.create(device, arguments[1]);
        TavinEngine.nativeSetDeployment("isShowLoginPanel", arguments[2]);
        EngineThread.start(() -> {
            if (!activity.launchEngine()) throw new IllegalStateException("The game did not launch");
            EngineThread.playInRealTime();
        });
    }
}
