package cn.orvelle.desktop;

import java.io.Serializable;

/**
 * Where the points of the Earth fall on a flat map of a given size, looked at from above a centre.
 *
 * <p>The scale is in metres a pixel, measured along great circles through the centre: the map's height spans that
 * many metres of its meridian, and its width that many metres from its left edge to its right along the great circle
 * between them. Pixels count from the upper left corner; between the edges the degrees run evenly.
 */
public record MapProjection(double latitude, double longitude, double metresPerPixel, int width, int height)
        implements Serializable {
    public static final double EARTH_RADIUS_METRES = 6_371_008.8;
    private static final double NEAREST_TO_A_POLE = 89.9;
    private static final double[] ROUND_STEPS = {1, 2, 5};
    /** A bar of a millimetre at the least. */
    private static final int SMALLEST_EXPONENT = -3;

    /** A bar of the map's scale: as many pixels as it has metres to show. */
    public record ScaleBar(int pixels, double metres, String label) {}

    /** The great-circle distance in metres, by the haversine formula on a sphere of the Earth's mean radius. */
    public static double greatCircleMetres(double latitude1, double longitude1, double latitude2, double longitude2) {
        double phi1 = Math.toRadians(latitude1);
        double phi2 = Math.toRadians(latitude2);
        double halfLatitude = Math.sin((phi2 - phi1) / 2);
        double halfLongitude = Math.sin(Math.toRadians(longitude2 - longitude1) / 2);
        double h = halfLatitude * halfLatitude + Math.cos(phi1) * Math.cos(phi2) * halfLongitude * halfLongitude;
        return 2 * EARTH_RADIUS_METRES * Math.asin(Math.min(1, Math.sqrt(h)));
    }

    public double latitudeSpan() {
        return Math.toDegrees(height * metresPerPixel / EARTH_RADIUS_METRES);
    }

    /** Two points on the centre's parallel this far apart lie the map's width apart along their great circle. */
    public double longitudeSpan() {
        double cosine = Math.cos(Math.toRadians(Math.min(Math.abs(latitude), NEAREST_TO_A_POLE)));
        double halfAngle = Math.sin(Math.min(Math.PI / 2, width * metresPerPixel / EARTH_RADIUS_METRES / 2));
        return Math.toDegrees(2 * Math.asin(Math.min(1, halfAngle / cosine)));
    }

    /** The lower left corner, then the spans: latitude origin, longitude origin, latitude span, longitude span. */
    public double[] visibleRegion() {
        return new double[] {latitude - latitudeSpan() / 2, longitude - longitudeSpan() / 2, latitudeSpan(),
                longitudeSpan()};
    }

    /** Across, then down. */
    public double[] pixelOf(double pointLatitude, double pointLongitude) {
        return new double[] {width / 2.0 + (pointLongitude - longitude) / longitudeSpan() * width,
                height / 2.0 - (pointLatitude - latitude) / latitudeSpan() * height};
    }

    /** Latitude, then longitude. */
    public double[] pointAt(double x, double y) {
        return new double[] {latitude + (height / 2.0 - y) / height * latitudeSpan(),
                longitude + (x - width / 2.0) / width * longitudeSpan()};
    }

    public MapProjection centredOn(double newLatitude, double newLongitude) {
        return new MapProjection(newLatitude, newLongitude, metresPerPixel, width, height);
    }

    /** The map dragged by that many pixels: what lay at the centre now lies that far to the right and down. */
    public MapProjection draggedBy(double right, double down) {
        double[] centre = pointAt(width / 2.0 - right, height / 2.0 - down);
        return centredOn(centre[0], centre[1]);
    }

    public MapProjection scaledBy(double factor) {
        return new MapProjection(latitude, longitude, metresPerPixel * factor, width, height);
    }

    /** The longest bar of 1, 2 or 5 times a power of ten metres that is no longer than that many pixels. */
    public ScaleBar scaleBar(int longestPixels) {
        double most = longestPixels * metresPerPixel;
        double metres = 0;
        for (int exponent = SMALLEST_EXPONENT; Math.pow(10, exponent) <= most; ++exponent) {
            for (double step : ROUND_STEPS) {
                if (step * Math.pow(10, exponent) <= most) metres = step * Math.pow(10, exponent);
            }
        }
        String label = metres >= 1000 ? "%s km".formatted(shortNumber(metres / 1000)) : "%s m".formatted(
                shortNumber(metres));
        return new ScaleBar((int) Math.round(metres / metresPerPixel), metres, label);
    }

    private static String shortNumber(double value) {
        return value == Math.rint(value) ? String.valueOf((long) value) : String.valueOf((float) value);
    }
}
