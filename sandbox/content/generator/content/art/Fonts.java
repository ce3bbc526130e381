package content.art;

import content.Encoding;
import content.Recipe;
import java.awt.Color;
import java.awt.Dimension;
import java.awt.font.GlyphVector;
import java.awt.image.BufferedImage;
import java.io.IOException;
import java.util.List;
import java.util.Map;

/** Bitmap fonts and glyph atlases. */
public final class Fonts {
    private static final String DIGITS = "0123456789";
    private static final String SIGNS = " +-x%/:.,";
    private static final int STAR_CELLS = 5;

    private Fonts() {}

    public static Map<String, byte[]> bitmapFontFiles(Recipe recipe) throws IOException {
        Sheet sheet = new Sheet();
        for (String character : characters(DIGITS + SIGNS + recipe.text("chars", ""))) {
            sheet.add(character, glyph(character, recipe.integer("height", 36), Palette.of(recipe, "white")));
        }
        return sheet.files(recipe.path(), ".png", "font",
                character -> "glyph char=\"" + Encoding.xmlAttribute(character) + "\"");
    }

    static void paintAtlas(Canvas canvas, Recipe recipe) {
        List<String> cells = characters(recipe.text("chars", DIGITS));
        double width = (double) canvas.width / cells.size();
        Color color = Palette.of(recipe);
        for (int i = 0; i < cells.size(); i++) {
            Lettering.fit(canvas, cells.get(i), width * (i + 0.5), canvas.height / 2.0, width * 0.8,
                    canvas.height * 0.85, color, Palette.darker(color, 0.8));
        }
    }

    /** A lit star, an unlit one, and across three cells the emblem of the highest rank. */
    static void paintStarAtlas(Canvas canvas, Recipe recipe) {
        canvas.pen.scale(canvas.width / (100.0 * STAR_CELLS), canvas.height / 100.0);
        canvas.solid(Shapes.star(50, 54, 5, 47, 24), Palette.of(recipe), 5);
        canvas.solid(Shapes.star(150, 54, 5, 47, 24), Palette.named("slate"), 5);
        canvas.solid(Shapes.polygon(210, 30, 490, 30, 465, 54, 490, 78, 210, 78, 235, 54), Palette.named("red"), 5);
        canvas.solid(Shapes.star(350, 51, 7, 47, 28), Palette.of(recipe), 5);
    }

    private static BufferedImage glyph(String character, int height, Color color) {
        double size = height * 0.8;
        double margin = size / 14;
        GlyphVector glyph = Lettering.glyphs(character, size);
        int width = (int) Math.ceil(glyph.getLogicalBounds().getWidth() + 2 * margin);
        Canvas canvas = new Canvas(new Dimension(width, height));
        float baseline = height * 0.78f;
        Lettering.paint(canvas, glyph.getOutline((float) margin, baseline), size, color, Palette.darker(color, 0.8));
        return canvas.image;
    }

    private static List<String> characters(String text) {
        return text.codePoints().mapToObj(Character::toString).toList();
    }
}
