package content.art;

import static content.art.Palette.INK;
import static content.art.Palette.PAPER;
import static content.art.Palette.darker;
import static content.art.Palette.faded;
import static content.art.Palette.lighter;
import static content.art.Palette.mixed;
import static content.art.Palette.named;
import static content.art.Shapes.blob;
import static content.art.Shapes.box;
import static content.art.Shapes.circle;
import static content.art.Shapes.curve;
import static content.art.Shapes.line;
import static content.art.Shapes.oval;
import static content.art.Shapes.polygon;

import content.Recipe;
import java.awt.Color;
import java.awt.LinearGradientPaint;
import java.awt.Shape;
import java.awt.geom.AffineTransform;
import java.awt.geom.Path2D;
import java.util.Random;

/** The lake at dusk, its boat, and the quill of the title. */
final class Lakeside {
    private static final Color NIGHT = named("#1d2447");
    private static final Color VIOLET = named("#5a4d8c");
    private static final Color ROSE = named("#d9859a");
    private static final Color GOLD = named("#ffd9a0");

    private final Canvas canvas;
    private final Random random = new Random(7);
    private final double width;
    private final double height;
    private final double horizon;
    private final double sun;

    private Lakeside(Canvas canvas, double width, double height) {
        this.canvas = canvas;
        this.width = width;
        this.height = height;
        horizon = height * 0.47;
        sun = width * 0.33;
    }

    /** The picture lies on its side: it is upright after a quarter turn to the left. */
    static void paintLake(Canvas canvas, Recipe recipe) {
        canvas.pen.translate(canvas.width, 0);
        canvas.pen.rotate(Math.PI / 2);
        Lakeside lake = new Lakeside(canvas, canvas.height, canvas.width);
        lake.sky();
        lake.water();
        lake.hills();
        lake.ripples();
        lake.reeds();
    }

    private void sky() {
        canvas.fill(box(0, 0, width, horizon + 1, 0), gradient(horizon * 0.25, horizon, NIGHT, VIOLET, ROSE, GOLD));
        for (int i = 0; i < 150; i++) {
            double down = 0.7 * random.nextDouble();
            Shape star = circle(width * random.nextDouble(), horizon * down, 0.4 + random.nextDouble());
            canvas.fill(star, faded(PAPER, 1 - down / 0.7));
        }
        canvas.glow(sun, horizon - 50, 190, faded(GOLD, 0.6));
        canvas.fill(circle(sun, horizon - 50, 40), lighter(GOLD, 0.6));
        for (int i = 0; i < 9; i++) {
            double x = width * (i + random.nextDouble()) / 9;
            double y = horizon * (0.58 + 0.22 * random.nextDouble());
            canvas.fill(oval(x, y, 50 + 60 * random.nextDouble(), 3 + 3 * random.nextDouble()), faded(GOLD, 0.2));
        }
    }

    private void water() {
        canvas.fill(box(0, horizon, width, height - horizon, 0),
                gradient(horizon, height * 0.86, mixed(GOLD, ROSE, 0.5), mixed(ROSE, VIOLET, 0.7), named("#35407a"), NIGHT));
    }

    private void hills() {
        AffineTransform mirror = new AffineTransform(1, 0, 0, -0.7, 0, horizon * 1.7);
        for (int far = 3; far > 0; far--) {
            double phase = 6 * random.nextDouble();
            Path2D ridge = line(width, horizon, 0, horizon);
            for (int x = 0; x <= width + 5; x += 5) {
                double valley = Math.min(1, 0.25 + Math.abs(x - sun) / 380);
                double wave = 0.75 + 0.25 * Math.sin(phase + x * 0.013) + 0.09 * Math.sin(3 * phase + x * 0.041);
                ridge.lineTo(x, horizon - 25 * far * valley * wave);
            }
            Color color = mixed(mixed(NIGHT, VIOLET, 0.3 * far), ROSE, 0.15 * (far - 1));
            canvas.fill(ridge, color);
            canvas.fill(mirror.createTransformedShape(ridge), faded(color, 0.3));
        }
    }

    private void ripples() {
        for (int i = 0; i < 190; i++) {
            double near = Math.pow(random.nextDouble(), 1.6);
            boolean isSunlit = i % 2 == 0;
            double x = isSunlit ? sun + random.nextGaussian() * (16 + 60 * near) : width * random.nextDouble();
            double y = horizon + 3 + (height - horizon) * 0.7 * near;
            Shape ripple = oval(x, y, 6 + 34 * near * random.nextDouble() + 10 * random.nextDouble(), 0.6 + near);
            canvas.fill(ripple, faded(lighter(GOLD, 0.4), (isSunlit ? 0.7 : 0.2) * (1 - 0.85 * near)));
        }
    }

    private void reeds() {
        for (int i = 0; i < 130; i++) {
            double fromEdge = 0.3 * Math.pow(random.nextDouble(), 1.7);
            double x = width * (i % 2 == 0 ? fromEdge : 1 - fromEdge);
            double top = height * (0.53 + 0.85 * fromEdge + 0.14 * random.nextDouble());
            double lean = 50 * random.nextDouble() - 18;
            Color color = mixed(darker(NIGHT, 0.5), VIOLET, 0.25 * (1 - i / 130.0));
            canvas.fill(blob(x - 3, height, x - 3, top + 70, x + lean, top, x + 3, top + 70, x + 3, height), color);
            if (i % 5 == 0) canvas.stroke(line(x + lean * 0.72, top + 26, x + lean * 0.95, top + 4), color, 6);
        }
        for (int i = 0; i < 26; i++) {
            double x = width * random.nextDouble();
            double y = height * (0.58 + 0.22 * random.nextDouble());
            canvas.glow(x, y, 3 + 3 * random.nextDouble(), faded(named("#f4ffb0"), 0.8));
        }
    }

    private static LinearGradientPaint gradient(double top, double bottom, Color... fourColors) {
        return new LinearGradientPaint(0, (float) top, 0, (float) bottom, new float[] {0, 0.4f, 0.75f, 1}, fourColors);
    }

    static void paintBoat(Canvas canvas, Recipe recipe) {
        Color sail = Palette.of(recipe);
        canvas.centred().fill(oval(0, 41, 44, 4), faded(NIGHT, 0.35));
        canvas.stroke(line(0, -46, 0, 28), NIGHT, 1.6);
        canvas.shade(blob(2, -43, 32, -14, 34, 20, 16, 17, 2, 21), sail, mixed(sail, ROSE, 0.6));
        canvas.shade(blob(-2, -34, -14, -2, -31, 20, -14, 17, -2, 21), GOLD, mixed(ROSE, VIOLET, 0.3));
        canvas.fill(polygon(0, -48, -11, -45, 0, -42), named("red"));
        canvas.fill(blob(-44, 22, 0, 30, 44, 22, 38, 39, 24, 40, 0, 41, -24, 40, -38, 39, -44, 22), NIGHT);
        canvas.glow(-39, 17, 8, named("yellow"));
    }

    static void paintQuill(Canvas canvas, Recipe recipe) {
        Color color = Palette.of(recipe);
        canvas.centred().pen.rotate(0.55);
        Shape vane = blob(0, 30, -19, 12, -14, -8, -11, -6, -7, -2, -11, -9, -13, -14, -8, -38, 6, -52,
                19, -28, 15, -4, 11, -1, 7, 3, 11, 2, 14, 2, 12, 20, 0, 30);
        canvas.shade(vane, lighter(color, 0.75), color);
        canvas.stroke(vane, darker(color, 0.6), 1);
        for (int y = -24; y <= 24; y += 8) canvas.stroke(line(-7, y - 7, 0.8, y, 9, y - 7), faded(INK, 0.15), 0.6);
        canvas.stroke(curve(0, 50, -1, 0, 4, -40), PAPER, 1.6);
    }
}
