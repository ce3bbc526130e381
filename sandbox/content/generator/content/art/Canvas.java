package content.art;

import java.awt.BasicStroke;
import java.awt.Color;
import java.awt.Dimension;
import java.awt.GradientPaint;
import java.awt.Graphics2D;
import java.awt.Paint;
import java.awt.RadialGradientPaint;
import java.awt.RenderingHints;
import java.awt.Shape;
import java.awt.geom.Rectangle2D;
import java.awt.image.BufferedImage;

/** A transparent picture and the few strokes that give all the art one look. */
final class Canvas {
    final BufferedImage image;
    final Graphics2D pen;
    final int width;
    final int height;

    Canvas(Dimension size) {
        width = size.width;
        height = size.height;
        image = new BufferedImage(width, height, BufferedImage.TYPE_INT_ARGB);
        pen = image.createGraphics();
        pen.setRenderingHint(RenderingHints.KEY_ANTIALIASING, RenderingHints.VALUE_ANTIALIAS_ON);
        pen.setRenderingHint(RenderingHints.KEY_STROKE_CONTROL, RenderingHints.VALUE_STROKE_PURE);
    }

    int shortSide() {
        return Math.min(width, height);
    }

    /** Puts the origin in the middle and the edges at -50 and 50. */
    Canvas centred() {
        pen.translate(width / 2.0, height / 2.0);
        pen.scale(width / 100.0, height / 100.0);
        return this;
    }

    void fill(Shape shape, Paint paint) {
        pen.setPaint(paint);
        pen.fill(shape);
    }

    void stroke(Shape shape, Color color, double thickness) {
        pen.setPaint(color);
        pen.setStroke(new BasicStroke((float) thickness, BasicStroke.CAP_ROUND, BasicStroke.JOIN_ROUND));
        pen.draw(shape);
    }

    void shade(Shape shape, Color top, Color bottom) {
        Rectangle2D bounds = shape.getBounds2D();
        fill(shape, new GradientPaint(0, (float) bounds.getMinY(), top, 0, (float) bounds.getMaxY(), bottom));
    }

    /** Lit from above, with a darker rim. */
    void solid(Shape shape, Color color, double rim) {
        shade(shape, Palette.lighter(color, 0.22), Palette.darker(color, 0.06));
        stroke(shape, Palette.darker(color, 0.5), rim);
    }

    void glow(double x, double y, double radius, Color color) {
        if (radius <= 0) return;
        Color[] fading = {color, Palette.faded(color, 0)};
        fill(Shapes.circle(x, y, radius),
                new RadialGradientPaint((float) x, (float) y, (float) radius, new float[] {0.2f, 1}, fading));
    }
}
