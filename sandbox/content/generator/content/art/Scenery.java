package content.art;

import static content.art.Palette.darker;
import static content.art.Palette.faded;
import static content.art.Palette.lighter;
import static content.art.Palette.mixed;
import static content.art.Palette.named;
import static content.art.Shapes.blob;
import static content.art.Shapes.box;
import static content.art.Shapes.circle;
import static content.art.Shapes.curve;
import static content.art.Shapes.oval;

import content.Recipe;
import java.awt.Color;
import java.awt.Shape;
import java.awt.geom.Path2D;
import java.util.Random;

/** Landscapes and people. The path seeds the details, so each is different and always the same. */
final class Scenery {
    private static final int RIDGES = 3;
    private static final String[] SKINS = {"#f6d3b3", "#e3b088", "#b9835c"};
    private static final String[] HAIRS = {"brown", "night", "orange", "grey", "slate"};

    private Scenery() {}

    static void paintLandscape(Canvas canvas, Recipe recipe) {
        Random random = new Random(recipe.path().hashCode());
        Color land = Palette.of(recipe);
        Color sky = named(recipe.text("sky", "sky"));
        Color haze = mixed(sky, Palette.PAPER, 0.6);
        double horizon = canvas.height * recipe.number("horizon", 0.45);

        canvas.shade(box(0, 0, canvas.width, horizon + 1, 0), sky, haze);
        canvas.glow(canvas.width * (0.15 + 0.7 * random.nextDouble()), horizon * 0.4, horizon * 0.4, Palette.PAPER);
        for (int i = 0; i < 5; i++) cloud(canvas, canvas.width * (i + random.nextDouble()) / 5, horizon, random);
        for (int i = RIDGES; i > 0; i--) {
            canvas.fill(ridge(canvas, horizon, horizon * 0.13 * i, random), mixed(darker(land, 0.2), haze, 0.2 * i));
        }
        canvas.shade(box(0, horizon, canvas.width, canvas.height - horizon, 0),
                lighter(land, 0.25), darker(land, 0.15));
        for (int i = 0; i < 46; i++) tuft(canvas, horizon, faded(darker(land, 0.3), 0.5), random);
    }

    private static void cloud(Canvas canvas, double x, double horizon, Random random) {
        double y = horizon * (0.15 + 0.4 * random.nextDouble());
        double size = horizon * (0.05 + 0.05 * random.nextDouble());
        canvas.fill(Shapes.union(box(x - 3 * size, y, 6 * size, size, size / 2), oval(x, y, size * 1.6, size * 0.9)),
                faded(Color.WHITE, 0.45));
    }

    private static Shape ridge(Canvas canvas, double horizon, double height, Random random) {
        double phase = random.nextDouble() * 2 * Math.PI;
        Path2D ridge = Shapes.line(canvas.width, horizon + 1, 0, horizon + 1);
        for (int step = 0; step <= 100; step++) {
            double wave = 0.3 * Math.sin(phase + step * 0.09) + 0.12 * Math.sin(3 * phase + step * 0.21);
            ridge.lineTo(canvas.width * step / 100.0, horizon - height * (0.7 + wave));
        }
        return ridge;
    }

    private static void tuft(Canvas canvas, double horizon, Color color, Random random) {
        double nearness = 0.05 + 0.95 * random.nextDouble();
        double x = canvas.width * random.nextDouble();
        double y = horizon + (canvas.height - horizon) * nearness;
        double size = canvas.height * (0.005 + 0.016 * nearness);
        for (int blade = -1; blade <= 1; blade++) {
            canvas.stroke(curve(x, y, x, y - size / 2, x + blade * size * 0.6, y - size), color, size / 5);
        }
    }

    static void paintPortrait(Canvas canvas, Recipe recipe) {
        Random random = new Random(recipe.path().hashCode() * 0x9e3779b97f4a7c15L);
        Color coat = Palette.of(recipe);
        Color skin = named(SKINS[random.nextInt(SKINS.length)]);
        Color hair = named(recipe.text("hair", HAIRS[random.nextInt(HAIRS.length)]));
        double scale = canvas.shortSide() / 100.0;
        canvas.pen.translate(canvas.width / 2.0, canvas.height - 100 * scale);
        canvas.pen.scale(scale, scale);

        canvas.solid(box(-28, 10, 56, random.nextBoolean() ? 64 : 42, 24), hair, 1.2);
        canvas.solid(blob(-40, 102, -40, 66, 0, 66, 40, 66, 40, 102), coat, 1.2);
        canvas.solid(box(-17, 61, 34, 12, 6), Palette.PAPER, 1.2);
        canvas.solid(oval(0, 41, 23, 24), skin, 1.2);
        canvas.solid(blob(-25, 38, -26, 11, 0, 11, 26, 11, 25, 38, 14, 34, 8, 24, -6, 36, -25, 38), hair, 1.2);
        for (int side = -1; side <= 1; side += 2) {
            canvas.fill(oval(9 * side, 44, 2.2, 3.2), Palette.INK);
            canvas.fill(circle(15 * side, 51, 3.5), faded(named("red"), 0.25));
        }
        canvas.stroke(curve(-5, 53, 0, 58, 5, 53), Palette.INK, 1.2);
    }
}
