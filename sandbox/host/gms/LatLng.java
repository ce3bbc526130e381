package com.google.android.gms.maps.model;

/** The map service's point, as the library reads it: two public fields, latitude first. */
public final class LatLng {
    public final double latitude;
    public final double longitude;

    public LatLng(double latitude, double longitude) {
        this.latitude = latitude;
        this.longitude = longitude;
    }
}
