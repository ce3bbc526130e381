package cn.orvelle.app;

import cn.orvelle.desktop.Transcript;
import com.google.android.gms.maps.model.LatLng;

/** A city as the map service names it, with a point in it. */
public final class City {
    private String address = "";
    private String cityName = "";
    private String provinceName = "";
    private LatLng location = new LatLng(0, 0);
    private boolean directGovernedCity;

    public City() {}

    public City(String provinceName, String cityName, String address, LatLng location) {
        this.provinceName = provinceName;
        this.cityName = cityName;
        this.address = address;
        this.location = location;
    }

    public synchronized String getAddress() {
        Transcript.call();
        return address;
    }

    public synchronized String getCityName() {
        Transcript.call();
        return cityName;
    }

    public synchronized String getProvinceName() {
        Transcript.call();
        return provinceName;
    }

    public synchronized LatLng getLocation() {
        Transcript.call();
        return location;
    }

    public synchronized void setAddressInfo(String text) {
        Transcript.call(text);
        address = text;
    }

    public synchronized void setCityName(String text) {
        Transcript.call(text);
        cityName = text;
    }

    public synchronized void setProvinceName(String text) {
        Transcript.call(text);
        provinceName = text;
    }

    public synchronized void setLocation(LatLng point) {
        Transcript.call(point.latitude, point.longitude);
        location = point;
    }

    public synchronized void setDirectGovernedCity(boolean flag) {
        Transcript.call(flag);
        directGovernedCity = flag;
    }

    public synchronized boolean isDirectGovernedCity() {
        return directGovernedCity;
    }

    // For the map's own use, apart from the transcript

    synchronized String address() {
        return address;
    }

    synchronized String cityName() {
        return cityName;
    }

    synchronized String provinceName() {
        return provinceName;
    }

    synchronized LatLng point() {
        return location;
    }
}
