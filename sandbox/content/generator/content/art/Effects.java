package content.art;

import static content.art.Palette.faded;
import static content.art.Palette.lighter;
import static content.art.Shapes.circle;

import content.Encoding;
import content.Recipe;
import java.awt.Color;
import java.awt.Dimension;
import java.awt.geom.Path2D;
import java.awt.image.BufferedImage;
import java.io.IOException;
import java.util.ArrayList;
import java.util.List;
import java.util.Map;

/** Frame animations of light. A burst and a ring play once; a bolt, a beam and an aura loop. */
public final class Effects {
    private interface Style {
        void paint(Canvas canvas, Color color, double time);
    }

    private static final double TURN = 2 * Math.PI;
    private static final String SPARKS = """
            {"picture": "%s.png", "duration": %s, "rate": 60, "life": [0.4, 0.8],
             "direction": [0, 360], "speed": [40, 140], "gravity": [0, 80], "startSize": [20, 36], "endSize": 6,
             "startColor": [%d, %d, %d, 255], "endColor": [255, 255, 255, 0]}
            """;

    private Effects() {}

    public static List<BufferedImage> frames(Recipe recipe) {
        Style style = style(recipe.text("style", "burst"));
        int count = recipe.integer("frames", 8);
        List<BufferedImage> frames = new ArrayList<>();
        for (int i = 0; i < count; i++) {
            Canvas canvas = new Canvas(recipe.size(160, 160)).centred();
            style.paint(canvas, Palette.of(recipe, "yellow"), (i + 0.5) / count);
            frames.add(canvas.image);
        }
        return frames;
    }

    /** A particle file of sparks, and its picture. */
    public static Map<String, byte[]> particleFiles(Recipe recipe) throws IOException {
        Color color = Palette.of(recipe, "yellow");
        String sparks = SPARKS.formatted(recipe.stem(), recipe.number("seconds", 1),
                color.getRed(), color.getGreen(), color.getBlue());
        Canvas spark = new Canvas(new Dimension(32, 32)).centred();
        spark.glow(0, 0, 50, Color.WHITE);
        String picture = recipe.path().replaceFirst("[^/]*$", "") + recipe.stem() + ".png";
        return Map.of(recipe.path(), Encoding.text(sparks), picture, Encoding.picture(picture, spark.image));
    }

    private static Style style(String name) {
        return switch (name) {
            case "burst" -> Effects::burst;
            case "ring" -> Effects::ring;
            case "bolt" -> Effects::bolt;
            case "beam" -> Effects::beam;
            case "aura" -> Effects::aura;
            default -> throw new IllegalArgumentException("style is burst, ring, bolt, beam or aura");
        };
    }

    private static void burst(Canvas canvas, Color color, double time) {
        double reach = 44 * Math.sqrt(time);
        Color fading = faded(color, 1.8 * (1 - time));
        canvas.glow(0, 0, reach, fading);
        canvas.fill(Shapes.star(0, 0, 9, reach, reach * 0.4), fading);
        canvas.fill(Shapes.star(0, 0, 9, reach * 0.6, reach * 0.25), lighter(fading, 0.8));
        for (int i = 0; i < 9; i++) {
            double angle = TURN * i / 9;
            canvas.fill(circle(reach * Math.sin(angle), reach * Math.cos(angle), 4 * (1.2 - time)),
                    lighter(fading, 0.4));
        }
    }

    private static void ring(Canvas canvas, Color color, double time) {
        Color fading = faded(color, 1.8 * (1 - time));
        double radius = 10 + 36 * time;
        canvas.stroke(circle(0, 0, radius), fading, 3 + 7 * (1 - time));
        canvas.stroke(circle(0, 0, radius), lighter(fading, 0.8), 1.5);
        canvas.stroke(circle(0, 0, radius * 0.6), faded(fading, 0.6), 2);
    }

    /** Flies to the right. */
    private static void bolt(Canvas canvas, Color color, double time) {
        for (int i = 5; i > 0; i--) {
            double sway = i * Math.sin(TURN * time + i);
            canvas.fill(circle(18 - 11 * i, sway, 15 - 2.2 * i), faded(color, 1 - i / 6.5));
        }
        canvas.glow(20, 0, 28, color);
        canvas.fill(circle(20, 0, 11 + Math.sin(TURN * time)), lighter(color, 0.8));
    }

    /** Reaches from the left edge to the right. */
    private static void beam(Canvas canvas, Color color, double time) {
        double thickness = 11 + 3 * Math.sin(TURN * time);
        canvas.fill(Shapes.box(-50, -thickness * 1.5, 100, thickness * 3, 8), faded(color, 0.35));
        canvas.fill(Shapes.box(-50, -thickness / 2, 100, thickness, 4), color);
        Path2D wave = Shapes.line(-48, 0);
        for (int x = -46; x <= 48; x += 2) wave.lineTo(x, thickness * Math.sin(x / 6.0 - TURN * time));
        canvas.stroke(wave, lighter(color, 0.8), 2.5);
    }

    private static void aura(Canvas canvas, Color color, double time) {
        canvas.glow(0, 0, 45 + 4 * Math.sin(TURN * time), faded(color, 0.45));
        for (int i = 0; i < 8; i++) {
            double rise = (time + i * 0.375) % 1;
            double size = 7 * Math.sin(Math.PI * rise);
            canvas.fill(Shapes.star(-35 + 10 * i, 38 - 76 * rise, 4, size, size * 0.35), lighter(color, 0.55));
        }
    }
}
