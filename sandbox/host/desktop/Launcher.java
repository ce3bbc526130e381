package cn.orvelle.desktop;

import cn.orvelle.app.TavinActivity;
import java.nio.file.Path;

/** Opens the game in a window. Its arguments are the folder of the device's storage and the services' address. */
public final class Launcher {
    private Launcher() {}

    public static void main(String[] arguments) {
        Device device = new Device(Path.of(arguments[0]), Device.USUAL_WIDTH, Device.USUAL_HEIGHT);
        TavinActivity activity = TavinActivity.create(device, arguments[1]);
        EngineThread.start(() -> {
            if (!activity.launchEngine()) throw new IllegalStateException("The game did not launch");
            EngineThread.playInRealTime();
        });
    }
}
