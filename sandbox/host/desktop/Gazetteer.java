package cn.orvelle.desktop;

import java.util.Comparator;
import java.util.List;

/** The places that this machine's map service knows by name: it names a point after the nearest of them. */
public final class Gazetteer {
    /** A named point, with the province and the city that the map service places it in. */
    public record Place(String province, String city, String address, double latitude, double longitude) {}

    private static final List<Place> PLACES = List.of(
            new Place("羽澤省", "蘆灣市", "蘆灣市政廳", 25.033, 121.5654),
            new Place("羽澤省", "蘆灣市", "湖心亭", 25.0401, 121.5702),
            new Place("羽澤省", "蘆灣市", "蘆灣機場", 25.07, 121.55),
            new Place("疊嶺省", "石階市", "石階市政廳", 24.15, 120.67),
            new Place("疊嶺省", "石階市", "石階機場", 24.26, 120.62));

    private Gazetteer() {}

    /** The nearest place's names, at the point itself. */
    public static Place nameOf(double latitude, double longitude) {
        Place nearest = PLACES.stream()
                .min(Comparator.comparingDouble(place -> MapProjection.greatCircleMetres(
                        latitude, longitude, place.latitude(), place.longitude())))
                .orElseThrow();
        return new Place(nearest.province(), nearest.city(), nearest.address(), latitude, longitude);
    }
}
