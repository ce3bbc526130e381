package cn.orvelle.desktop;

import java.awt.BasicStroke;
import java.awt.Color;
import java.awt.Dimension;
import java.awt.Font;
import java.awt.FontMetrics;
import java.awt.Graphics;
import java.awt.Graphics2D;
import java.awt.Polygon;
import java.awt.RenderingHints;
import java.awt.event.MouseAdapter;
import java.awt.event.MouseEvent;
import java.awt.event.MouseWheelEvent;
import java.awt.image.BufferedImage;
import java.io.IOException;
import java.io.ObjectInputStream;
import java.io.UncheckedIOException;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.List;
import java.util.function.Supplier;
import javax.imageio.ImageIO;
import javax.swing.JComponent;
import javax.swing.Timer;

/**
 * Draws a {@link MapScene}: on screen as a component, or into a picture when there is no display. No map tiles: a
 * plain ground, the points, a scale bar and the panel. The pointer's gestures go to a {@link Gestures}, on the AWT
 * thread.
 */
public final class MapCanvas extends JComponent {
    private static final long serialVersionUID = 1L;
    /** A press held this long is a long press, as on a phone. */
    public static final int LONG_PRESS_MILLISECONDS = 500;
    /** A press that moves no further than this is not a drag. */
    private static final int STILL_PIXELS = 4;
    private static final double ZOOM_STEP = 1.25;
    private static final int SCALE_BAR_PIXELS = 120;
    private static final int MARGIN = 10;
    private static final int LINE = 17;

    private static final Color GROUND = new Color(0xE6EDE0);
    private static final Color GRID = new Color(0xD6DFCF);
    private static final Color TEXT = new Color(0x202020);
    private static final Color PANEL = new Color(255, 255, 255, 215);
    private static final Color SHADE = new Color(40, 40, 40, 150);
    private static final Color DEVICE = new Color(0x2F6FDE);
    private static final Color STAY = new Color(0xE8851A);
    private static final Color PRESSED = new Color(0xC62828);
    private static final Color BUTTON = new Color(0xF5F5F5);
    private static final Color LIT = new Color(0xFFE082);
    private static final Font FONT = new Font(Font.SANS_SERIF, Font.PLAIN, 13);
    private static final Font SMALL = new Font(Font.SANS_SERIF, Font.PLAIN, 11);

    /** What the player does to the map, in pixels of the map. */
    public interface Gestures {
        void tap(double x, double y);

        void longPress(double x, double y);

        void drag(double right, double down);

        void zoom(double factor);
    }

    private final transient Supplier<MapScene> scene;

    public MapCanvas(Supplier<MapScene> scene, Gestures gestures, int width, int height) {
        this.scene = scene;
        setPreferredSize(new Dimension(width, height));
        Pointer pointer = new Pointer(gestures);
        addMouseListener(pointer);
        addMouseMotionListener(pointer);
        addMouseWheelListener(pointer);
    }

    @Override
    protected void paintComponent(Graphics graphics) {
        draw((Graphics2D) graphics, scene.get());
    }

    /** Draws a scene that another process has written: its arguments are the scene's file and the picture's. */
    public static void main(String[] arguments) throws IOException, ClassNotFoundException {
        try (ObjectInputStream in = new ObjectInputStream(Files.newInputStream(Path.of(arguments[0])))) {
            write((MapScene) in.readObject(), false, Path.of(arguments[1]));
        }
    }

    /** The whole picture, or the map alone, as a map's snapshot is: the ground and the points, with no text. */
    public static BufferedImage picture(MapScene scene, boolean isMapOnly) {
        BufferedImage image = new BufferedImage(
                scene.camera().width(), scene.camera().height(), BufferedImage.TYPE_INT_RGB);
        Graphics2D graphics = image.createGraphics();
        if (isMapOnly) {
            drawGround(graphics, scene);
        } else {
            draw(graphics, scene);
        }
        graphics.dispose();
        return image;
    }

    /** As PNG or JPEG, by the file's ending. */
    public static void write(MapScene scene, boolean isMapOnly, Path file) {
        String format = file.toString().endsWith(".png") ? "png" : "jpg";
        try {
            ImageIO.write(picture(scene, isMapOnly), format, file.toFile());
        } catch (IOException failure) {
            throw new UncheckedIOException(failure);
        }
    }

    public static void draw(Graphics2D g, MapScene scene) {
        drawGround(g, scene);
        MapProjection camera = scene.camera();
        for (MapScene.Spot spot : scene.spots()) drawLabel(g, scene, spot);
        drawScaleBar(g, camera);
        g.setFont(FONT);
        drawBox(g, camera, MARGIN, MARGIN, scene.figures(), PANEL, TEXT);
        if (scene.toast() != null && !scene.toast().isEmpty()) {
            drawCentred(g, camera, List.of(scene.toast()), camera.height() - MapScene.BUTTON_HEIGHT - 3 * LINE, SHADE,
                    Color.WHITE);
        }
        if (scene.question() != null) {
            g.setColor(SHADE);
            g.fillRect(0, 0, camera.width(), camera.height());
            drawCentred(g, camera, List.of(scene.question().split("\n")), camera.height() / 2, Color.WHITE, TEXT);
        }
        drawButtons(g, scene);
        if (scene.isCovered()) {
            g.setColor(SHADE);
            g.fillRect(0, 0, camera.width(), camera.height());
        }
    }

    private static void drawGround(Graphics2D g, MapScene scene) {
        g.setRenderingHint(RenderingHints.KEY_ANTIALIASING, RenderingHints.VALUE_ANTIALIAS_ON);
        g.setRenderingHint(RenderingHints.KEY_TEXT_ANTIALIASING, RenderingHints.VALUE_TEXT_ANTIALIAS_ON);
        MapProjection camera = scene.camera();
        g.setColor(GROUND);
        g.fillRect(0, 0, camera.width(), camera.height());
        drawGrid(g, camera);
        for (MapScene.Spot spot : scene.spots()) drawSpot(g, scene, spot);
    }

    private static void drawGrid(Graphics2D g, MapProjection camera) {
        MapProjection.ScaleBar bar = camera.scaleBar(SCALE_BAR_PIXELS);
        if (bar.pixels() < MARGIN) return;
        g.setColor(GRID);
        double[] centre = {camera.width() / 2.0, camera.height() / 2.0};
        for (double x = centre[0] % bar.pixels(); x < camera.width(); x += bar.pixels()) {
            g.drawLine((int) x, 0, (int) x, camera.height());
        }
        for (double y = centre[1] % bar.pixels(); y < camera.height(); y += bar.pixels()) {
            g.drawLine(0, (int) y, camera.width(), (int) y);
        }
    }

    private static void drawSpot(Graphics2D g, MapScene scene, MapScene.Spot spot) {
        double[] pixel = scene.pixelOf(spot);
        int x = (int) Math.round(pixel[0]);
        int y = (int) Math.round(pixel[1]);
        int r = spot.kind().radius;
        Color colour = new Color(spot.rgb());
        switch (spot.kind()) {
            case DEVICE -> {
                g.setColor(Color.WHITE);
                g.fillOval(x - r - 2, y - r - 2, 2 * r + 4, 2 * r + 4);
                g.setColor(DEVICE);
                g.fillOval(x - r, y - r, 2 * r, 2 * r);
            }
            case STAY -> {
                g.setColor(STAY);
                g.setStroke(new BasicStroke(3));
                g.drawOval(x - r, y - r, 2 * r, 2 * r);
                g.setStroke(new BasicStroke(1));
            }
            case PRESSED -> {
                g.setColor(PRESSED);
                g.setStroke(new BasicStroke(2));
                g.drawLine(x, y, x, y - 3 * r);
                g.setStroke(new BasicStroke(1));
                g.fillOval(x - r, y - 4 * r, 2 * r, 2 * r);
            }
            case BUBBLE -> {}
            case DOJO -> {
                g.setColor(colour);
                g.fillPolygon(new Polygon(new int[] {x, x + r, x - r}, new int[] {y - r, y + r, y + r}, 3));
            }
            case PLAYER -> {
                g.setColor(colour);
                g.fillRoundRect(x - r, y - r, 2 * r, 2 * r, r, r);
            }
            case MARKER -> {
                g.setColor(colour);
                g.fillOval(x - r, y - r, 2 * r, 2 * r);
                g.setColor(Color.WHITE);
                g.drawOval(x - r, y - r, 2 * r, 2 * r);
            }
        }
    }

    /** Over every spot, so that no label hides under a neighbour. */
    private static void drawLabel(Graphics2D g, MapScene scene, MapScene.Spot spot) {
        if (spot.label().isEmpty()) return;
        double[] pixel = scene.pixelOf(spot);
        int x = (int) Math.round(pixel[0]);
        int y = (int) Math.round(pixel[1]);
        int r = spot.kind().radius;
        g.setFont(SMALL);
        List<String> lines = List.of(spot.label().split("\n"));
        boolean isAbove = spot.kind() == MapScene.Kind.PRESSED || spot.kind() == MapScene.Kind.BUBBLE;
        int top = isAbove ? y - 4 * r - LINE * lines.size() - 8 : y + r + 2;
        drawBox(g, scene.camera(), x + r, top, lines, PANEL, TEXT);
    }

    private static void drawScaleBar(Graphics2D g, MapProjection camera) {
        MapProjection.ScaleBar bar = camera.scaleBar(SCALE_BAR_PIXELS);
        int y = camera.height() - MapScene.BUTTON_HEIGHT - MARGIN;
        g.setColor(TEXT);
        g.setStroke(new BasicStroke(2));
        g.drawLine(MARGIN, y, MARGIN + bar.pixels(), y);
        g.drawLine(MARGIN, y - 4, MARGIN, y);
        g.drawLine(MARGIN + bar.pixels(), y - 4, MARGIN + bar.pixels(), y);
        g.setStroke(new BasicStroke(1));
        g.setFont(SMALL);
        g.drawString(bar.label(), MARGIN + 2, y - 5);
    }

    private static void drawButtons(Graphics2D g, MapScene scene) {
        g.setFont(FONT);
        FontMetrics metrics = g.getFontMetrics();
        for (int place = 0; place < scene.buttons().size(); ++place) {
            MapScene.Button button = scene.buttons().get(place);
            int[] bounds = scene.buttonBounds(place);
            g.setColor(button.isLit() ? LIT : BUTTON);
            g.fillRect(bounds[0], bounds[1], bounds[2], bounds[3]);
            g.setColor(GRID.darker());
            g.drawRect(bounds[0], bounds[1], bounds[2] - 1, bounds[3] - 1);
            g.setColor(TEXT);
            int across = bounds[0] + (bounds[2] - metrics.stringWidth(button.label())) / 2;
            g.drawString(button.label(), across, bounds[1] + (bounds[3] + metrics.getAscent()) / 2 - 2);
        }
    }

    private static void drawCentred(
            Graphics2D g, MapProjection camera, List<String> lines, int middle, Color back, Color fore) {
        g.setFont(FONT);
        int widest = lines.stream().mapToInt(g.getFontMetrics()::stringWidth).max().orElse(0);
        drawBox(g, camera, (camera.width() - widest) / 2 - MARGIN, middle - lines.size() * LINE / 2, lines, back, fore);
    }

    /** In the font set last. */
    /** Kept within the picture's width. */
    private static void drawBox(
            Graphics2D g, MapProjection camera, int left, int top, List<String> lines, Color back, Color fore) {
        if (lines.isEmpty()) return;
        FontMetrics metrics = g.getFontMetrics();
        int width = lines.stream().mapToInt(metrics::stringWidth).max().orElse(0) + MARGIN + 4;
        int shownLeft = Math.max(0, Math.min(left, camera.width() - width));
        g.setColor(back);
        g.fillRoundRect(shownLeft, top, width, lines.size() * LINE + 6, 8, 8);
        g.setColor(fore);
        for (int line = 0; line < lines.size(); ++line) {
            g.drawString(lines.get(line), shownLeft + MARGIN / 2 + 2, top + 3 + LINE * line + metrics.getAscent());
        }
    }

    /** Tells a tap from a long press and from a drag, as a phone's map does. */
    private static final class Pointer extends MouseAdapter {
        private final Gestures gestures;
        private final Timer holding;
        private MouseEvent pressed;
        private MouseEvent last;
        private boolean isDragging;
        private boolean isLongPressed;

        Pointer(Gestures gestures) {
            this.gestures = gestures;
            holding = new Timer(LONG_PRESS_MILLISECONDS, event -> {
                isLongPressed = true;
                gestures.longPress(pressed.getX(), pressed.getY());
            });
            holding.setRepeats(false);
        }

        @Override
        public void mousePressed(MouseEvent event) {
            pressed = last = event;
            isDragging = isLongPressed = false;
            if (event.isPopupTrigger()) {
                isLongPressed = true;
                gestures.longPress(event.getX(), event.getY());
            } else {
                holding.restart();
            }
        }

        @Override
        public void mouseDragged(MouseEvent event) {
            if (pressed == null || isLongPressed) return;
            double moved = Math.hypot(event.getX() - pressed.getX(), event.getY() - pressed.getY());
            if (!isDragging && moved <= STILL_PIXELS) return;
            isDragging = true;
            holding.stop();
            gestures.drag(event.getX() - last.getX(), event.getY() - last.getY());
            last = event;
        }

        @Override
        public void mouseReleased(MouseEvent event) {
            holding.stop();
            if (pressed == null) return;
            if (!isLongPressed && event.isPopupTrigger()) {
                gestures.longPress(event.getX(), event.getY());
            } else if (!isLongPressed && !isDragging) {
                gestures.tap(pressed.getX(), pressed.getY());
            }
            pressed = null;
        }

        @Override
        public void mouseWheelMoved(MouseWheelEvent event) {
            gestures.zoom(Math.pow(ZOOM_STEP, event.getPreciseWheelRotation()));
        }
    }
}
