package content.art;

import static content.art.Palette.darker;
import static content.art.Palette.faded;
import static content.art.Palette.lighter;
import static java.util.Map.entry;

import content.Recipe;
import java.awt.Color;
import java.awt.Shape;
import java.awt.image.BufferedImage;
import java.util.Map;
import java.util.function.BiConsumer;

/** The kinds of recipe that make one picture. */
public final class Pictures {
    /** The size and colour hold where the recipe gives none; `textRoom` is the share of the height for text. */
    private record Kind(int width, int height, String color, double textRoom, BiConsumer<Canvas, Recipe> painter) {}

    private static final Map<String, Kind> KINDS = Map.ofEntries(
            entry("fill", new Kind(8, 8, "white", 0.6, Pictures::fill)),
            entry("panel", new Kind(96, 96, "paper", 0.5, Pictures::panel)),
            entry("poster", new Kind(720, 340, "paper", 0, Pictures::poster)),
            entry("frame", new Kind(96, 96, "brown", 0.5, Pictures::frame)),
            entry("button", new Kind(160, 60, "yellow", 0.46, Pictures::button)),
            entry("bar", new Kind(200, 20, "green", 0.6, Pictures::bar)),
            entry("icon", new Kind(84, 84, "blue", 0.55, Pictures::icon)),
            entry("badge", new Kind(48, 48, "red", 0.52, Pictures::badge)),
            entry("disc", new Kind(64, 64, "white", 0.5, Pictures::disc)),
            entry("glow", new Kind(64, 64, "white", 0.5, Pictures::glow)),
            entry("star", new Kind(32, 32, "yellow", 0.35, Pictures::star)),
            entry("arrow", new Kind(48, 48, "yellow", 0.35, Pictures::arrow)),
            entry("word", new Kind(160, 48, "yellow", 0, Pictures::word)),
            entry("stars", new Kind(120, 24, "yellow", 0, Fonts::paintStarAtlas)),
            entry("atlas", new Kind(200, 28, "white", 0, Fonts::paintAtlas)),
            entry("scene", new Kind(1136, 640, "green", 0.2, Scenery::paintLandscape)),
            entry("village", new Kind(1136, 640, "green", 0, Village::paintGreen)),
            entry("building", new Kind(170, 170, "red", 0, Village::paintBuilding)),
            entry("lake", new Kind(840, 1020, "night", 0, Lakeside::paintLake)),
            entry("boat", new Kind(128, 128, "paper", 0, Lakeside::paintBoat)),
            entry("quill", new Kind(160, 160, "teal", 0, Lakeside::paintQuill)),
            entry("portrait", new Kind(256, 320, "teal", 0.2, Scenery::paintPortrait)),
            entry("figure", new Kind(192, 192, "green", 0.2, Creatures::paintFigure)),
            entry("head", new Kind(84, 84, "green", 0.3, Creatures::paintHead)));

    private static final double RIM = 2;

    private Pictures() {}

    public static BufferedImage paint(Recipe given) {
        Kind kind = KINDS.get(given.kind());
        if (kind == null) throw new IllegalArgumentException("unknown kind of picture " + given.kind());
        Recipe recipe = given.with("color", given.text("color", kind.color()));
        Canvas canvas = new Canvas(recipe.size(kind.width(), kind.height()));
        var upright = canvas.pen.getTransform();
        kind.painter().accept(canvas, recipe);
        canvas.pen.setTransform(upright);
        if (recipe.has("text") && kind.textRoom() > 0) caption(canvas, recipe, kind.textRoom());
        return canvas.image;
    }

    private static void caption(Canvas canvas, Recipe recipe, double room) {
        Color rim = darker(new Color(Palette.of(recipe).getRGB()), 0.65);
        Lettering.fit(canvas, recipe.required("text"), canvas.width / 2.0, canvas.height / 2.0,
                canvas.width - canvas.shortSide() * 0.28, canvas.height * room,
                Palette.named(recipe.text("ink", "white")), rim);
    }

    /** The corners stay within a third of each side, where a nine-slice cuts by default. */
    private static Shape rounded(Canvas canvas, Recipe recipe, double inset) {
        double radius = recipe.number("radius", Math.min(16, canvas.shortSide() / 4.0));
        return Shapes.box(inset, inset, canvas.width - 2 * inset, canvas.height - 2 * inset, radius);
    }

    private static void fill(Canvas canvas, Recipe recipe) {
        canvas.fill(Shapes.box(0, 0, canvas.width, canvas.height, recipe.number("radius", 0)), Palette.of(recipe));
    }

    private static void panel(Canvas canvas, Recipe recipe) {
        Color color = Palette.of(recipe);
        Shape shape = rounded(canvas, recipe, RIM / 2);
        canvas.fill(shape, color);
        canvas.stroke(shape, recipe.has("rim") ? Palette.named(recipe.required("rim")) : darker(color, 0.3), RIM);
    }

    private static void poster(Canvas canvas, Recipe recipe) {
        panel(canvas, recipe);
        canvas.pen.translate(canvas.width * 0.37, canvas.height * 0.08);
        canvas.pen.scale(0.8, 0.8);
        Creatures.paintFigure(canvas, recipe.with("color", recipe.text("creature", "green")));
    }

    private static void frame(Canvas canvas, Recipe recipe) {
        double thickness = recipe.number("thickness", 5);
        Shape shape = rounded(canvas, recipe, thickness / 2 + 1);
        canvas.stroke(shape, darker(Palette.of(recipe), 0.45), thickness + 2);
        canvas.stroke(shape, Palette.of(recipe), thickness);
    }

    private static void button(Canvas canvas, Recipe recipe) {
        Color color = switch (recipe.text("state", "normal")) {
            case "normal" -> Palette.of(recipe);
            case "pressed" -> darker(Palette.of(recipe), 0.22);
            case "disabled" -> Palette.named("grey");
            default -> throw new IllegalArgumentException("state is normal, pressed or disabled");
        };
        canvas.solid(rounded(canvas, recipe, RIM / 2), color, RIM);
        canvas.stroke(rounded(canvas, recipe, RIM * 1.5), faded(Color.WHITE, 0.3), RIM);
    }

    private static void bar(Canvas canvas, Recipe recipe) {
        double radius = recipe.number("radius", canvas.shortSide() / 3.0);
        canvas.solid(Shapes.box(0.5, 0.5, canvas.width - 1, canvas.height - 1, radius), Palette.of(recipe), 1);
    }

    private static void icon(Canvas canvas, Recipe recipe) {
        canvas.solid(rounded(canvas, recipe, RIM / 2), Palette.of(recipe), RIM);
        canvas.centred().glow(0, 0, 46, faded(lighter(Palette.of(recipe), 0.6), 0.7));
    }

    private static void badge(Canvas canvas, Recipe recipe) {
        double radius = canvas.shortSide() / 2.0 - 1;
        canvas.solid(Shapes.box(1, 1, canvas.width - 2, canvas.height - 2, radius), Palette.of(recipe), RIM);
    }

    private static void disc(Canvas canvas, Recipe recipe) {
        canvas.centred().fill(Shapes.circle(0, 0, 50), Palette.of(recipe));
    }

    private static void glow(Canvas canvas, Recipe recipe) {
        canvas.centred().glow(0, 0, 50, Palette.of(recipe));
    }

    private static void star(Canvas canvas, Recipe recipe) {
        canvas.centred().solid(Shapes.star(0, 4, 5, 47, 24), Palette.of(recipe), 5);
    }

    private static void arrow(Canvas canvas, Recipe recipe) {
        canvas.centred().pen.rotate(Math.PI / 2 * switch (recipe.text("to", "right")) {
            case "right" -> 0;
            case "down" -> 1;
            case "left" -> 2;
            case "up" -> 3;
            default -> throw new IllegalArgumentException("to is right, down, left or up");
        });
        canvas.solid(Shapes.polygon(-42, -17, 0, -17, 0, -42, 44, 0, 0, 42, 0, 17, -42, 17), Palette.of(recipe), 5);
    }

    private static void word(Canvas canvas, Recipe recipe) {
        Color color = Palette.of(recipe);
        Lettering.fit(canvas, recipe.text("text", recipe.stem()), canvas.width / 2.0, canvas.height / 2.0,
                canvas.width - canvas.shortSide() * 0.2, canvas.height * 0.8, color, darker(color, 0.8));
    }
}
