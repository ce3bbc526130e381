package content.art;

import content.Recipe;
import java.awt.Color;
import java.util.Map;

/** The named colours: a moor at dusk, with paper and ink. */
final class Palette {
    private static final Map<String, Integer> NAMED = Map.ofEntries(
            Map.entry("white", 0xffffff),
            Map.entry("paper", 0xfbf4e2),
            Map.entry("sand", 0xe9d7ae),
            Map.entry("brown", 0x9a6b48),
            Map.entry("grey", 0xa3a8ad),
            Map.entry("slate", 0x55667c),
            Map.entry("night", 0x2f3b54),
            Map.entry("ink", 0x2a2633),
            Map.entry("black", 0x000000),
            Map.entry("red", 0xdd5a4f),
            Map.entry("orange", 0xf0934a),
            Map.entry("yellow", 0xf6c84c),
            Map.entry("green", 0x74b860),
            Map.entry("moss", 0x4f7f55),
            Map.entry("teal", 0x42b0a6),
            Map.entry("sky", 0x9fd5ee),
            Map.entry("blue", 0x4f8fd9),
            Map.entry("purple", 0x9a72cf),
            Map.entry("pink", 0xef94b2));

    static final Color PAPER = named("paper");
    static final Color INK = named("ink");
    static final Color CLEAR = new Color(0, true);

    private Palette() {}

    /** A name or "#rrggbb", with "/40" behind it for 40 % opacity; or "clear". */
    static Color named(String name) {
        if (name.equals("clear")) return CLEAR;
        String[] parts = name.split("/");
        Integer rgb = parts[0].startsWith("#") ? Integer.decode(parts[0]) : NAMED.get(parts[0]);
        if (rgb == null) throw new IllegalArgumentException("unknown colour " + name);
        return faded(new Color(rgb), parts.length > 1 ? Double.parseDouble(parts[1]) / 100 : 1);
    }

    static Color of(Recipe recipe) {
        return named(recipe.required("color"));
    }

    static Color of(Recipe recipe, String fallback) {
        return named(recipe.text("color", fallback));
    }

    static Color lighter(Color color, double share) {
        return mixed(color, Color.WHITE, share);
    }

    static Color darker(Color color, double share) {
        return mixed(color, INK, share);
    }

    static Color faded(Color color, double opacity) {
        int alpha = (int) Math.round(color.getAlpha() * Math.max(0, Math.min(1, opacity)));
        return new Color(color.getRed(), color.getGreen(), color.getBlue(), alpha);
    }

    /** Keeps the opacity of the first. */
    static Color mixed(Color from, Color to, double share) {
        return new Color(
                between(from.getRed(), to.getRed(), share),
                between(from.getGreen(), to.getGreen(), share),
                between(from.getBlue(), to.getBlue(), share),
                from.getAlpha());
    }

    private static int between(int from, int to, double share) {
        return (int) Math.round(from + (to - from) * share);
    }
}
