package content.art;

import java.awt.Color;
import java.awt.Font;
import java.awt.FontFormatException;
import java.awt.Shape;
import java.awt.font.FontRenderContext;
import java.awt.font.GlyphVector;
import java.awt.geom.AffineTransform;
import java.awt.geom.Rectangle2D;
import java.io.IOException;
import java.nio.file.Path;

/** Outlined text in the one typeface. */
public final class Lettering {
    public static final Path TYPEFACE = Path.of(System.getProperty("typeface"));

    private static final FontRenderContext SMOOTH = new FontRenderContext(null, true, true);
    private static final Font FONT = load();

    private Lettering() {}

    static GlyphVector glyphs(String text, double size) {
        return FONT.deriveFont((float) size).createGlyphVector(SMOOTH, text);
    }

    /** Centres the text on a point, as large as fits the room. */
    static void fit(Canvas canvas, String text, double x, double y, double width, double height,
            Color color, Color rim) {
        if (text.isBlank()) return;
        Shape outline = glyphs(text, height).getOutline();
        Rectangle2D bounds = outline.getBounds2D();
        double scale = Math.min(1, width / bounds.getWidth());
        AffineTransform placing = AffineTransform.getTranslateInstance(x, y);
        placing.scale(scale, scale);
        placing.translate(-bounds.getCenterX(), -bounds.getCenterY());
        paint(canvas, placing.createTransformedShape(outline), height * scale, color, rim);
    }

    static void paint(Canvas canvas, Shape outline, double size, Color color, Color rim) {
        canvas.stroke(outline, rim, size / 6);
        canvas.stroke(outline, color, size / 40);
        canvas.fill(outline, color);
    }

    private static Font load() {
        try {
            return Font.createFont(Font.TRUETYPE_FONT, TYPEFACE.toFile());
        } catch (IOException | FontFormatException fault) {
            throw new IllegalStateException("cannot read " + TYPEFACE, fault);
        }
    }
}
