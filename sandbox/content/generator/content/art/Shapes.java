package content.art;

import java.awt.Shape;
import java.awt.geom.AffineTransform;
import java.awt.geom.Area;
import java.awt.geom.Ellipse2D;
import java.awt.geom.Path2D;
import java.awt.geom.RoundRectangle2D;

/** Outlines to paint; y grows downward. */
final class Shapes {
    private Shapes() {}

    static Shape box(double left, double top, double width, double height, double radius) {
        return new RoundRectangle2D.Double(left, top, width, height, 2 * radius, 2 * radius);
    }

    static Shape oval(double x, double y, double radiusX, double radiusY) {
        return new Ellipse2D.Double(x - radiusX, y - radiusY, 2 * radiusX, 2 * radiusY);
    }

    static Shape circle(double x, double y, double radius) {
        return oval(x, y, radius, radius);
    }

    static Path2D line(double... points) {
        Path2D path = new Path2D.Double();
        path.moveTo(points[0], points[1]);
        for (int i = 2; i < points.length; i += 2) path.lineTo(points[i], points[i + 1]);
        return path;
    }

    static Shape polygon(double... points) {
        Path2D path = line(points);
        path.closePath();
        return path;
    }

    /** A start, and then a control point and an end for each bend. */
    static Path2D curve(double... points) {
        Path2D path = line(points[0], points[1]);
        for (int i = 2; i < points.length; i += 4) path.quadTo(points[i], points[i + 1], points[i + 2], points[i + 3]);
        return path;
    }

    static Shape blob(double... points) {
        Path2D path = curve(points);
        path.closePath();
        return path;
    }

    static Shape star(double x, double y, int rays, double outer, double inner) {
        double[] points = new double[4 * rays];
        for (int i = 0; i < 2 * rays; i++) {
            double radius = i % 2 == 0 ? outer : inner;
            points[2 * i] = x + radius * Math.sin(i * Math.PI / rays);
            points[2 * i + 1] = y - radius * Math.cos(i * Math.PI / rays);
        }
        return polygon(points);
    }

    static Shape union(Shape... shapes) {
        Area area = new Area();
        for (Shape shape : shapes) area.add(new Area(shape));
        return area;
    }

    static Shape mirrored(Shape shape) {
        return AffineTransform.getScaleInstance(-1, 1).createTransformedShape(shape);
    }
}
