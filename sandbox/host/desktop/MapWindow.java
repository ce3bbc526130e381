package cn.orvelle.desktop;

import java.awt.EventQueue;
import java.awt.GraphicsEnvironment;
import java.util.function.Supplier;
import javax.swing.JFrame;
import javax.swing.WindowConstants;

/** The map's own window beside the game's, when there is a display. Any thread; the work goes to the AWT thread. */
public final class MapWindow {
    private final JFrame frame = new JFrame("Quillmoor 地圖");
    private final MapCanvas canvas;

    private MapWindow(Supplier<MapScene> scene, MapCanvas.Gestures gestures, int width, int height) {
        canvas = new MapCanvas(scene, gestures, width, height);
        frame.setDefaultCloseOperation(WindowConstants.DO_NOTHING_ON_CLOSE);
        frame.setResizable(false);
        frame.add(canvas);
        frame.pack();
        frame.setLocationByPlatform(true);
        frame.setVisible(true);
    }

    /** None without a display: the map is then only ever drawn into pictures. */
    public static MapWindow open(Supplier<MapScene> scene, MapCanvas.Gestures gestures, int width, int height) {
        if (GraphicsEnvironment.isHeadless()) return null;
        MapWindow[] window = new MapWindow[1];
        try {
            EventQueue.invokeAndWait(() -> window[0] = new MapWindow(scene, gestures, width, height));
        } catch (InterruptedException failure) {
            Thread.currentThread().interrupt();
        } catch (java.lang.reflect.InvocationTargetException failure) {
            throw new IllegalStateException(failure.getCause());
        }
        return window[0];
    }

    public void repaint() {
        canvas.repaint();
    }

    public void toFront() {
        EventQueue.invokeLater(() -> {
            frame.setVisible(true);
            frame.toFront();
        });
    }

    /** The game's view has come over the map: the game's window goes in front of this one. */
    public void toBack() {
        EventQueue.invokeLater(frame::toBack);
    }

    public void close() {
        EventQueue.invokeLater(frame::dispose);
    }
}
