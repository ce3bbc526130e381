package cn.orvelle.desktop;

import java.io.Serializable;
import java.util.List;

/**
 * One picture of the map, as a phone's map app would show it: points by latitude and longitude, a box of figures, a
 * row of buttons, and a question or a toast over them. It knows which of its parts lies under a pixel.
 */
public record MapScene(
        MapProjection camera,
        List<Spot> spots,
        List<String> figures,
        List<Button> buttons,
        String question,
        String toast,
        boolean isCovered)
        implements Serializable {
    public static final int BUTTON_HEIGHT = 34;

    public enum Kind {
        DEVICE(9, true),
        STAY(11, false),
        PRESSED(7, false),
        /** Only its lines. */
        BUBBLE(0, false),
        DOJO(15, true),
        PLAYER(12, true),
        MARKER(13, true);

        /** In pixels, for drawing and for a finger. */
        public final int radius;
        public final boolean isTappable;

        Kind(int radius, boolean isTappable) {
            this.radius = radius;
            this.isTappable = isTappable;
        }
    }

    /** A point on the map. The key names it to the app: a marker index, a user id, a dojo id. */
    public record Spot(Kind kind, String key, double latitude, double longitude, String label, int rgb)
            implements Serializable {}

    public record Button(String name, String label, boolean isLit) implements Serializable {}

    /** What lies under a pixel: a button by name, a spot by kind and key, or the bare map. */
    public record Hit(String what, String key) {
        public static final String BUTTON = "button";
        public static final String MAP = "map";
        public static final String NOTHING = "nothing";
    }

    public MapScene {
        spots = List.copyOf(spots);
        figures = List.copyOf(figures);
        buttons = List.copyOf(buttons);
    }

    /** Left, top, width and height of the button at that place in the row along the bottom. */
    public int[] buttonBounds(int place) {
        int across = camera.width() / Math.max(1, buttons.size());
        return new int[] {place * across, camera.height() - BUTTON_HEIGHT, across, BUTTON_HEIGHT};
    }

    public double[] pixelOf(Spot spot) {
        return camera.pixelOf(spot.latitude(), spot.longitude());
    }

    /** Buttons first; then the spot drawn last, which lies on top; the covered map takes nothing. */
    public Hit hitAt(double x, double y) {
        if (isCovered) return new Hit(Hit.NOTHING, "");
        for (int place = 0; place < buttons.size(); ++place) {
            int[] bounds = buttonBounds(place);
            boolean isInside =
                    x >= bounds[0] && x < bounds[0] + bounds[2] && y >= bounds[1] && y < bounds[1] + bounds[3];
            if (isInside) return new Hit(Hit.BUTTON, buttons.get(place).name());
        }
        if (question != null) return new Hit(Hit.NOTHING, "");
        for (int place = spots.size() - 1; place >= 0; --place) {
            Spot spot = spots.get(place);
            double[] pixel = pixelOf(spot);
            if (spot.kind().isTappable && Math.hypot(pixel[0] - x, pixel[1] - y) <= spot.kind().radius) {
                return new Hit(spot.kind().name(), spot.key());
            }
        }
        return new Hit(Hit.MAP, "");
    }

    /** The first spot of that kind and key. */
    public Spot spot(Kind kind, String key) {
        return spots.stream()
                .filter(spot -> spot.kind() == kind && spot.key().equals(key))
                .findFirst()
                .orElse(null);
    }
}
