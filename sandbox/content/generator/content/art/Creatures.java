package content.art;

import static content.art.Palette.faded;
import static content.art.Shapes.circle;
import static content.art.Shapes.curve;
import static content.art.Shapes.line;
import static content.art.Shapes.oval;

import content.Recipe;
import java.awt.Color;
import java.awt.image.BufferedImage;
import java.util.LinkedHashMap;
import java.util.Map;
import java.util.function.DoubleFunction;

/** Poses the species and gives them faces. */
public final class Creatures {
    private enum Eyes { OPEN, SHUT, WINCING }

    /** `stretch` makes the body taller and thinner, `lean` is in radians, and `shine` lights it from behind. */
    private record Pose(double stretch, double lean, double lift, double shine, Eyes eyes) {
        static final Pose STILL = new Pose(0, 0, 0, 0, Eyes.OPEN);
    }

    /** The names are those of the frames and sheets that the game looks for. */
    public enum Movement {
        Idle("Idle", 8, time -> new Pose(0.03 * sway(time), 0, 0, 0, Eyes.OPEN)),
        Attack("Fight", 6, time -> new Pose(0.08 * swell(time), 0.2 * sway(time), 5 * swell(time), 0, Eyes.OPEN)),
        Defend("Fight", 4, time -> new Pose(-0.14 * swell(time), 0.08 * swell(time), 0, 0, Eyes.WINCING)),
        Skill("Fight", 6, time -> new Pose(0.08 * swell(time), 0, 12 * swell(time), swell(time), Eyes.SHUT)),
        XiuXian("Ease", 8, time -> new Pose(-0.04 * swell(time), 0.1 * sway(time), 0, 0, Eyes.SHUT));

        public final String sheet;
        private final int frames;
        private final DoubleFunction<Pose> pose;

        Movement(String sheet, int frames, DoubleFunction<Pose> pose) {
            this.sheet = sheet;
            this.frames = frames;
            this.pose = pose;
        }
    }

    private static final int SIDE = 192;
    /** In hundredths of the height, from the top. */
    private static final double GROUND = 93.75;

    private Creatures() {}

    /** The frames of a movement, named by the prefix and their number. */
    public static Map<String, BufferedImage> frames(Recipe recipe, Movement movement, boolean front, String prefix) {
        Map<String, BufferedImage> frames = new LinkedHashMap<>();
        for (int i = 0; i < movement.frames; i++) {
            Canvas canvas = new Canvas(recipe.size(SIDE, SIDE));
            stand(canvas);
            paint(canvas, recipe, movement.pose.apply((double) i / movement.frames), front);
            frames.put(prefix + i, canvas.image);
        }
        return frames;
    }

    static void paintFigure(Canvas canvas, Recipe recipe) {
        stand(canvas);
        paint(canvas, recipe, Pose.STILL, !recipe.text("view", "front").equals("back"));
    }

    static void paintHead(Canvas canvas, Recipe recipe) {
        Color pale = Palette.lighter(Palette.of(recipe), 0.7);
        Color backing = recipe.has("back") ? Palette.named(recipe.required("back")) : pale;
        canvas.centred().fill(Shapes.box(-50, -50, 100, 100, 16), backing);
        canvas.pen.scale(1.2, 1.2);
        canvas.pen.translate(0, 35);
        paint(canvas, recipe, Pose.STILL, true);
    }

    private static void stand(Canvas canvas) {
        canvas.pen.translate(canvas.width / 2.0, canvas.height * GROUND / 100);
        canvas.pen.scale(canvas.shortSide() / 100.0, canvas.shortSide() / 100.0);
    }

    private static void paint(Canvas canvas, Recipe recipe, Pose pose, boolean front) {
        Species species = Species.named(recipe.required("shape"));
        Color color = Palette.of(recipe, "green");
        canvas.glow(0, -44, 48 * pose.shine(), Palette.lighter(color, 0.6));
        canvas.pen.translate(0, -pose.lift());
        canvas.pen.scale(front ? 1 : -1, 1);
        canvas.pen.rotate(pose.lean(), 0, -20);
        canvas.pen.scale(1 - pose.stretch(), 1 + pose.stretch());
        species.paint(canvas, color);
        canvas.pen.translate(species.faceX, species.faceY);
        if (front) face(canvas, pose.eyes());
        else markings(canvas, color);
    }

    private static void face(Canvas canvas, Eyes eyes) {
        for (int side = -1; side <= 1; side += 2) {
            double x = 7.5 * side;
            canvas.fill(oval(11 * side, 5.5, 3, 2), faded(Palette.named("red"), 0.4));
            switch (eyes) {
                case OPEN -> {
                    canvas.fill(oval(x, -1, 3, 4), Palette.INK);
                    canvas.fill(circle(x - 0.9, -2.5, 1.2), Color.WHITE);
                }
                case SHUT -> canvas.stroke(curve(x - 3, 0, x, -4, x + 3, 0), Palette.INK, 1.5);
                case WINCING ->
                        canvas.stroke(line(x + 3 * side, -4, x - 2 * side, -1, x + 3 * side, 2), Palette.INK, 1.5);
            }
        }
        canvas.stroke(curve(-3, 5, 0, eyes == Eyes.WINCING ? 2 : 8.5, 3, 5), Palette.INK, 1.3);
    }

    private static void markings(Canvas canvas, Color color) {
        for (int y = -5; y <= 5; y += 5) canvas.stroke(curve(-7, y, 0, y + 4, 7, y), Palette.darker(color, 0.25), 1.8);
    }

    /** To one side, to the other and back. */
    private static double sway(double time) {
        return Math.sin(2 * Math.PI * time);
    }

    /** 0 at both ends and 1 half way. */
    private static double swell(double time) {
        return Math.sin(Math.PI * time);
    }
}
