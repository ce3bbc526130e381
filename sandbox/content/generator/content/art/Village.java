package content.art;

import static content.art.Palette.INK;
import static content.art.Palette.PAPER;
import static content.art.Palette.darker;
import static content.art.Palette.faded;
import static content.art.Palette.lighter;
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
import java.awt.Shape;

/** The village of the home screen: its green, and the buildings that stand on it. */
final class Village {
    private static final double RIM = 1.1;
    private static final Color WOOD = named("brown");
    private static final Color STONE = named("#cfc8bb");

    /** The x, the y and the size of each, in a picture of 1136 x 640. */
    private static final int[][] TREES = {{30, 262, 26}, {285, 238, 18}, {318, 246, 23}, {560, 236, 16},
        {792, 240, 20}, {824, 234, 15}, {1062, 250, 21}, {1108, 270, 29}, {18, 470, 40}, {1120, 480, 42}};

    private Village() {}

    static void paintGreen(Canvas canvas, Recipe recipe) {
        Scenery.paintLandscape(canvas, recipe);
        canvas.pen.scale(canvas.width / 1136.0, canvas.height / 640.0);

        Shape lane = curve(-20, 395, 140, 335, 300, 350, 440, 362, 568, 345, 720, 326, 860, 348, 1010, 372, 1156, 350);
        Shape street = curve(568, 345, 470, 400, 420, 470, 380, 540, 470, 660);
        for (Shape road : new Shape[] {lane, street}) canvas.stroke(road, darker(named("sand"), 0.15), 30);
        for (Shape road : new Shape[] {lane, street}) canvas.stroke(road, named("sand"), 25);

        canvas.fill(oval(745, 468, 92, 36), named("sand"));
        canvas.shade(oval(745, 468, 84, 30), named("blue"), named("sky"));
        for (int i = 0; i < 3; i++) canvas.fill(oval(705 + 38 * i, 460 + 9 * (i % 2), 14, 1.5), faded(PAPER, 0.6));
        for (int[] tree : TREES) tree(canvas, tree[0], tree[1], tree[2]);
    }

    private static void tree(Canvas canvas, double x, double y, double size) {
        canvas.fill(oval(x, y, size * 0.9, size * 0.22), faded(INK, 0.15));
        canvas.solid(box(x - size / 7, y - size, size / 3.5, size, 2), WOOD, RIM);
        canvas.solid(Shapes.union(circle(x - size * 0.5, y - size * 1.2, size * 0.62),
                circle(x + size * 0.5, y - size * 1.2, size * 0.62), circle(x, y - size * 1.7, size * 0.75)),
                named("moss"), RIM);
    }

    static void paintBuilding(Canvas canvas, Recipe recipe) {
        Color color = Palette.of(recipe);
        canvas.centred().fill(oval(0, 42, 47, 7), faded(INK, 0.2));
        switch (recipe.text("shape", "cottage")) {
            case "cottage" -> cottage(canvas, color);
            case "tower" -> tower(canvas, color);
            case "tent" -> tent(canvas, color);
            case "stall" -> stall(canvas, color);
            case "keep" -> keep(canvas, color);
            case "gate" -> gate(canvas, color);
            case "balloon" -> balloon(canvas, color);
            default -> throw new IllegalArgumentException("unknown shape " + recipe.required("shape"));
        }
    }

    private static void cottage(Canvas canvas, Color roof) {
        canvas.solid(box(15, -33, 11, 24, 1), STONE, RIM);
        for (int i = 0; i < 2; i++) canvas.fill(circle(22 + 6 * i, -39 - 6 * i, 3.5 + i), faded(PAPER, 0.8));
        canvas.solid(box(-33, 0, 66, 42, 2), PAPER, RIM);
        canvas.solid(blob(-43, 8, -32, -4, -26, -22, 0, -25, 26, -22, 32, -4, 43, 8, 0, 12, -43, 8), roof, RIM);
        door(canvas, -12);
        window(canvas, 16, 23);
    }

    private static void tower(Canvas canvas, Color roof) {
        canvas.solid(polygon(-23, 42, -17, -12, 17, -12, 23, 42), PAPER, RIM);
        canvas.solid(blob(-28, -8, -8, -22, 0, -41, 8, -22, 28, -8, 0, -2, -28, -8), roof, RIM);
        canvas.solid(Shapes.star(0, -42, 5, 7, 3.5), named("yellow"), RIM);
        door(canvas, 0);
        window(canvas, 0, 6);
    }

    private static void tent(Canvas canvas, Color cloth) {
        flag(canvas, 0, -30, named("yellow"));
        canvas.solid(polygon(-40, 42, -35, 2, 35, 2, 40, 42), PAPER, RIM);
        for (int x = -28; x <= 21; x += 16) canvas.fill(polygon(x, 3, x + 8, 3, (x + 8) * 1.14, 41, x * 1.14, 41), cloth);
        canvas.solid(blob(-43, 5, -12, -8, 0, -31, 12, -8, 43, 5, 0, 13, -43, 5), cloth, RIM);
        canvas.fill(blob(-13, 42, -3, 30, 0, 14, 3, 30, 13, 42), named("night"));
    }

    private static void stall(Canvas canvas, Color awning) {
        canvas.solid(box(-34, -12, 68, 54, 1), darker(WOOD, 0.35), RIM);
        String[] wares = {"red", "yellow", "teal", "pink"};
        for (int i = 0; i < wares.length; i++) canvas.solid(circle(-22.5 + 15 * i, 17, 6), named(wares[i]), RIM);
        canvas.solid(box(-38, 20, 76, 22, 2), lighter(WOOD, 0.2), RIM);
        for (int x = -42; x < 42; x += 14) {
            Shape stripe = Shapes.union(polygon(x * 0.8, -26, (x + 14) * 0.8, -26, x + 14, -4, x, -4), oval(x + 7, -4, 7, 6));
            canvas.solid(stripe, x % 28 == 0 ? PAPER : awning, RIM);
        }
    }

    private static void keep(Canvas canvas, Color banner) {
        canvas.solid(box(-28, -2, 56, 44, 1), darker(STONE, 0.1), RIM);
        for (int x = -31; x <= 31; x += 62) {
            flag(canvas, x, -24, banner);
            canvas.solid(polygon(x - 11, 42, x - 11, -13, x - 14, -15, x - 14, -28, x - 6, -28, x - 6, -23, x + 6, -23,
                    x + 6, -28, x + 14, -28, x + 14, -15, x + 11, -13, x + 11, 42), STONE, RIM);
            canvas.solid(polygon(x - 5, -6, x + 5, -6, x + 5, 18, x, 13, x - 5, 18), banner, RIM);
        }
        door(canvas, 0);
    }

    private static void gate(Canvas canvas, Color light) {
        canvas.solid(arch(0, 37, -36), STONE, RIM);
        canvas.solid(arch(0, 24, -22), light, RIM);
        canvas.glow(0, 14, 24, faded(PAPER, 0.9));
        for (int x = -34; x <= 34; x += 68) canvas.solid(oval(x, 36, 11, 8), named("moss"), RIM);
        canvas.solid(polygon(-7, -39, 7, -39, 5, -21, -5, -21), named("yellow"), RIM);
    }

    private static void balloon(Canvas canvas, Color silk) {
        for (int x = -9; x <= 9; x += 18) canvas.stroke(line(x * 1.3, 12, x, 28), INK, RIM);
        canvas.solid(box(-12, 26, 24, 16, 4), WOOD, RIM);
        canvas.solid(envelope(32), silk, RIM);
        canvas.solid(envelope(21), PAPER, RIM);
        canvas.solid(envelope(9), silk, RIM);
    }

    private static Shape envelope(double half) {
        return blob(-half * 0.37, 14, -half, -4, -half, -19, -half * 0.95, -47, 0, -48, half * 0.95, -47, half, -19,
                half, -4, half * 0.37, 14);
    }

    /** It stands on the ground. */
    private static Shape arch(double x, double half, double top) {
        return Shapes.union(circle(x, top + half, half), box(x - half, top + half, 2 * half, 42 - top - half, 0));
    }

    private static void door(Canvas canvas, double x) {
        canvas.solid(arch(x, 8, 17), WOOD, RIM);
    }

    private static void window(Canvas canvas, double x, double y) {
        canvas.solid(circle(x, y, 6), named("yellow"), RIM);
        canvas.stroke(line(x, y - 6, x, y + 6), WOOD, RIM);
        canvas.stroke(line(x - 6, y, x + 6, y), WOOD, RIM);
    }

    private static void flag(Canvas canvas, double x, double foot, Color color) {
        canvas.stroke(line(x, foot + 2, x, foot - 18), INK, RIM);
        canvas.solid(polygon(x, foot - 18, x + 14, foot - 14, x, foot - 9), color, RIM);
    }
}
