package content.art;

import static content.art.Palette.darker;
import static content.art.Palette.lighter;
import static content.art.Shapes.blob;
import static content.art.Shapes.box;
import static content.art.Shapes.circle;
import static content.art.Shapes.curve;
import static content.art.Shapes.oval;
import static content.art.Shapes.polygon;
import static content.art.Shapes.union;

import java.awt.Color;
import java.awt.Shape;
import java.util.Locale;
import java.util.function.Consumer;

/** The creatures' bodies, without their faces: standing on the origin, about 70 units high and wide. */
enum Species {
    KETTLE(-28, body -> {
        body.limb(curve(-17, -44, 0, -78, 17, -44), 4);
        body.skin(blob(20, -16, 38, -20, 38, -46, 34, -47, 30, -45, 30, -32, 20, -32));
        body.feet(13);
        body.skin(oval(0, -26, 27, 23));
        body.trim(union(oval(0, -47, 14, 4), circle(0, -52, 4)));
    }),
    LANTERN(-31, body -> {
        body.limb(circle(0, -64, 6), 3);
        body.feet(10);
        body.skin(box(-21, -52, 42, 44, 13));
        body.light(oval(0, -30, 15, 16));
        body.trim(polygon(-25, -49, -9, -61, 9, -61, 25, -49));
        body.trim(box(-17, -11, 34, 6, 3));
    }),
    ACORN(-26, body -> {
        body.feet(11);
        body.limb(curve(0, -56, 0, -66, 7, -69), 4);
        body.skin(blob(-23, -42, -28, -4, 0, -3, 28, -4, 23, -42));
        body.trim(blob(-29, -39, -27, -60, 0, -60, 27, -60, 29, -39, 0, -35, -29, -39));
    }),
    CAIRN(-34, body -> {
        body.trimPair(oval(31, -27, 6, 8));
        body.trim(box(-29, -20, 58, 20, 10));
        body.skin(box(-22, -49, 44, 30, 13));
        body.light(oval(2, -55, 14, 7));
        body.trim(oval(-1, -66, 8, 5));
    }),
    MOTH(-40, body -> {
        body.trimPair(blob(6, -24, 36, -30, 30, -8, 16, 0, 6, -24));
        body.pair(blob(6, -36, 26, -74, 39, -56, 44, -26, 6, -26), lighter(body.color, 0.5));
        body.trimPair(circle(28, -47, 5));
        body.limbPair(curve(4, -52, 5, -66, 13, -68), 2);
        body.skin(oval(0, -18, 10, 16));
        body.skin(circle(0, -39, 16));
    }),
    SNAIL(-40, -15, body -> {
        body.limb(curve(-21, -50, -22, -60, -27, -64), 3);
        body.limb(curve(-9, -50, -8, -60, -3, -64), 3);
        body.trim(circle(15, -29, 22));
        body.canvas.stroke(curve(15, -29, 23, -31, 22, -23, 12, -14, 7, -28, 10, -45, 26, -38), body.pale(), 2);
        body.skin(union(box(-31, -55, 32, 55, 16), box(-31, -13, 69, 13, 6.5)));
    }),
    JELLY(-43, body -> {
        for (int x = -18; x <= 18; x += 12) body.limb(curve(x, -30, x - 7, -22, x, -15, x + 6, -9, x, -3), 4.5);
        body.skin(blob(-29, -30, -31, -66, 0, -66, 31, -66, 29, -30));
        body.light(box(-31, -33, 62, 7, 3.5));
    }),
    OWL(-41, body -> {
        body.feet(9);
        body.trimPair(blob(1, -56, 3, -68, 13, -69, 12, -59, 1, -56));
        body.trim(blob(0, -55, -7, -66, 0, -74, 7, -66, 0, -55));
        body.skin(oval(0, -31, 24, 28));
        body.trimPair(blob(22, -38, 38, -24, 27, -8, 16, -20, 22, -38));
        body.light(union(circle(-8, -41, 11), circle(8, -41, 11)));
        for (int y = -23; y <= -13; y += 5) body.canvas.stroke(curve(-9, y, 0, y + 6, 9, y), body.pale(), 1.6);
    }),
    CRAB(-23, body -> {
        body.limbPair(curve(18, -14, 32, -14, 33, -2), 3);
        body.limbPair(curve(12, -10, 22, -8, 22, -2), 3);
        body.limbPair(curve(20, -24, 32, -28, 29, -42), 4);
        body.trimPair(blob(29, -38, 12, -46, 23, -63, 26, -54, 29, -50, 32, -54, 35, -63, 46, -46, 29, -38));
        body.skin(oval(0, -22, 27, 17));
    }),
    CLOUD(-36, body -> {
        for (int x = -16; x <= 16; x += 16) body.trim(blob(x, -15, x + 9, -1, x, -1, x - 9, -1, x, -15));
        body.skin(union(circle(-22, -32, 14), circle(22, -32, 14), circle(-8, -47, 17), circle(13, -46, 13),
                box(-22, -40, 44, 22, 0)));
    }),
    CACTUS(-42, body -> {
        body.pair(union(box(10, -36, 23, 10, 5), box(23, -52, 10, 26, 5)), body.color);
        body.skin(box(-17, -62, 34, 54, 16));
        body.canvas.solid(Shapes.star(6, -63, 6, 9, 5), Palette.named("pink"), Body.RIM);
        body.canvas.solid(polygon(-21, -18, 21, -18, 15, 0, -15, 0), Palette.named("brown"), Body.RIM);
    }),
    FISH(-35, -9, body -> {
        body.trim(blob(16, -32, 28, -52, 39, -52, 31, -32, 39, -12, 28, -12, 16, -32));
        body.trim(blob(-16, -50, -6, -74, 13, -64, 8, -56, 12, -46));
        body.trim(blob(-10, -14, -8, -1, 5, -1, 2, -8, 4, -14));
        body.skin(oval(-6, -32, 29, 22));
        body.light(blob(9, -32, 21, -36, 18, -24, 12, -24, 9, -32));
    });

    final double faceX;
    final double faceY;
    private final Consumer<Body> painter;

    Species(double faceY, Consumer<Body> painter) {
        this(faceY, 0, painter);
    }

    Species(double faceY, double faceX, Consumer<Body> painter) {
        this.faceX = faceX;
        this.faceY = faceY;
        this.painter = painter;
    }

    static Species named(String name) {
        return valueOf(name.toUpperCase(Locale.ROOT));
    }

    void paint(Canvas canvas, Color color) {
        painter.accept(new Body(canvas, color));
    }

    /** Paints parts in the shades of one colour. A pair is a part and its mirror image. */
    private record Body(Canvas canvas, Color color) {
        static final double RIM = 1.4;

        Color pale() {
            return lighter(color, 0.65);
        }

        Color dark() {
            return darker(color, 0.28);
        }

        void skin(Shape shape) {
            canvas.solid(shape, color, RIM);
        }

        void trim(Shape shape) {
            canvas.solid(shape, dark(), RIM);
        }

        void light(Shape shape) {
            canvas.fill(shape, pale());
        }

        void limb(Shape line, double thickness) {
            canvas.stroke(line, darker(color, 0.6), thickness + RIM);
            canvas.stroke(line, dark(), thickness - RIM);
        }

        void pair(Shape shape, Color paint) {
            canvas.solid(shape, paint, RIM);
            canvas.solid(Shapes.mirrored(shape), paint, RIM);
        }

        void trimPair(Shape shape) {
            pair(shape, dark());
        }

        void limbPair(Shape line, double thickness) {
            limb(line, thickness);
            limb(Shapes.mirrored(line), thickness);
        }

        void feet(double apart) {
            trimPair(oval(apart, -4, 7, 4));
        }
    }
}
