package cn.orvelle.app;

import cn.orvelle.desktop.Transcript;
import com.google.android.gms.maps.model.LatLng;
import java.util.Map;
import java.util.TreeMap;

/**
 * The map's fragment: the markers that the library has placed, by marker index, and where the map looks.
 *
 * <p>For now it keeps what it is told and notes each call; nothing is drawn yet.
 */
public final class UIFragment {
    private static final double EARTH_RADIUS_METRES = 6_371_008.8;

    private static volatile UIFragment instance;

    private final MapViewNormal mapNormal = new MapViewNormal();
    private final MapViewFlying mapFlying = new MapViewFlying();
    private final MapLongClick longClickView = new MapLongClick();

    /** What each marker index shows, as the call that placed it. */
    public final Map<Integer, String> markers = new TreeMap<>();
    /** The near players, by user id. */
    public final Map<String, String> users = new TreeMap<>();
    public String dojo = "";
    public double[] centre = new double[2];
    /** 1 at the device, 2 at the virtual position, 0 before either. */
    public int mode;
    /** Physical latitude and longitude, then the virtual ones. */
    public double[] cityInfo = new double[4];
    public boolean showingMap;
    public int missionBubbles;
    public int usersShown;

    /** The fragment of the one activity. */
    public static synchronized UIFragment create() {
        if (instance == null) instance = new UIFragment();
        return instance;
    }

    public static UIFragment getInstance() {
        Transcript.call();
        return instance;
    }

    public MapViewNormal getMapNormal() {
        Transcript.call();
        return mapNormal;
    }

    public MapViewFlying getMapFlying() {
        Transcript.call();
        return mapFlying;
    }

    public MapLongClick getMapLongClickView() {
        Transcript.call();
        return longClickView;
    }

    // Markers

    public synchronized void setPetPOI(
            double latitude,
            double longitude,
            int quality,
            String icon,
            int speciality,
            String specialityName,
            boolean mission,
            int index) {
        Transcript.call(latitude, longitude, quality, icon, speciality, specialityName, mission, index);
        markers.put(index, "pet " + icon);
    }

    public synchronized void setEventPOI(double latitude, double longitude, int index) {
        Transcript.call(latitude, longitude, index);
        markers.put(index, "event");
    }

    public synchronized void setMallPOI(double latitude, double longitude, int index) {
        Transcript.call(latitude, longitude, index);
        markers.put(index, "mall");
    }

    public synchronized void setPetTrainPOI(String bubble, double latitude, double longitude, int index) {
        Transcript.call(bubble, latitude, longitude, index);
        markers.put(index, "training " + bubble);
    }

    public synchronized void setMissionPOI(
            String title, String icon, String bubble, double latitude, double longitude, int index) {
        Transcript.call(title, icon, bubble, latitude, longitude, index);
        markers.put(index, title + " " + icon);
    }

    public synchronized void setMarketPOI(String icon, String bubble, double latitude, double longitude, int index) {
        Transcript.call(icon, bubble, latitude, longitude, index);
        markers.put(index, "market " + bubble);
    }

    public synchronized void setWorkPOI(String icon, double latitude, double longitude, int index) {
        Transcript.call(icon, latitude, longitude, index);
        markers.put(index, "work " + icon);
    }

    public synchronized void setBossPOI(
            String soulIcon, String bubble, double latitude, double longitude, int index, String bossIcon) {
        Transcript.call(soulIcon, bubble, latitude, longitude, index, bossIcon);
        markers.put(index, "boss " + bossIcon);
    }

    public synchronized void setTreasurePOI(double latitude, double longitude, int index) {
        Transcript.call(latitude, longitude, index);
        markers.put(index, "treasure");
    }

    public synchronized void removePOI(int index) {
        Transcript.call(index);
        markers.remove(index);
    }

    // The map's position

    public synchronized void exitMapForHome() {
        Transcript.call();
        showingMap = false;
    }

    public synchronized void exitMapForMark() {
        Transcript.call();
    }

    public synchronized void gotoPhysicalPosition(double latitude, double longitude) {
        Transcript.call(latitude, longitude);
        mode = 1;
        centre = new double[] {latitude, longitude};
    }

    public synchronized void gotoVirtualPosition(double latitude, double longitude) {
        Transcript.call(latitude, longitude);
        mode = 2;
        centre = new double[] {latitude, longitude};
    }

    public synchronized void showLocation(double latitude, double longitude) {
        Transcript.call(latitude, longitude);
        centre = new double[] {latitude, longitude};
    }

    public synchronized void setAllCityInfo(
            double physicalLatitude, double physicalLongitude, double virtualLatitude, double virtualLongitude) {
        Transcript.call(physicalLatitude, physicalLongitude, virtualLatitude, virtualLongitude);
        cityInfo = new double[] {physicalLatitude, physicalLongitude, virtualLatitude, virtualLongitude};
    }

    /** The great-circle distance in metres, by the haversine formula on a sphere of the Earth's mean radius. */
    public float getFavoriteDistance(double latitude1, double longitude1, double latitude2, double longitude2) {
        Transcript.call(latitude1, longitude1, latitude2, longitude2);
        return (float) greatCircleMetres(latitude1, longitude1, latitude2, longitude2);
    }

    public static double greatCircleMetres(
            double latitude1, double longitude1, double latitude2, double longitude2) {
        double phi1 = Math.toRadians(latitude1);
        double phi2 = Math.toRadians(latitude2);
        double halfLatitude = Math.sin((phi2 - phi1) / 2);
        double halfLongitude = Math.sin(Math.toRadians(longitude2 - longitude1) / 2);
        double h = halfLatitude * halfLatitude + Math.cos(phi1) * Math.cos(phi2) * halfLongitude * halfLongitude;
        return 2 * EARTH_RADIUS_METRES * Math.asin(Math.min(1, Math.sqrt(h)));
    }

    // Players, dojos and mission bubbles

    public synchronized void showUsersByHandler() {
        Transcript.call();
        ++usersShown;
    }

    public synchronized void createUserByHandler(
            float order, String avatar, boolean male, String userId, double latitude, double longitude) {
        Transcript.call(order, avatar, male, userId, latitude, longitude);
        users.put(userId, avatar);
    }

    public synchronized void addDaoguanBayHandler(
            String ownerIcon, boolean ownerMale, String dojoId, double latitude, double longitude) {
        Transcript.call(ownerIcon, ownerMale, dojoId, latitude, longitude);
        dojo = dojoId;
    }

    public synchronized void removeDaoguan() {
        Transcript.call();
        dojo = "";
    }

    public synchronized void addMissionQiPaoByHandler() {
        Transcript.call();
        ++missionBubbles;
    }

    // The library's side

    public native void nativeInitMap();

    public native void nativeScanTip();

    public native void nativeScanTipWithParams(double latitude, double longitude);

    public native boolean nativeCheckTravelCost(int cost);

    public native void nativeToBrowse(double latitude, double longitude, int cost);

    public native void nativeUpdateLocalCity(
            String address,
            String city,
            String province,
            boolean directGovernedCity,
            boolean secondaryFlag,
            boolean physical);

    public native void nativeUpdateLocalCityLocation(double latitude, double longitude);

    public native void nativeUpdateBrowseCity(
            String address, String city, String province, boolean directGovernedCity, boolean secondaryFlag);

    public native void nativeUpdateBrowseCityLocation(double latitude, double longitude);

    public native LatLng nativeGetLocalPosition();

    public native void nativeSetAirport(City city);

    public native void nativeSetLocalCityPosition(City city);

    // Built natively: players, dojo, long press

    public native void nativeSetMarkerAroundInfo(double[] values, String city, String province);

    public native void nativeSetMissionQiPao(MissionQiPaoView view);

    // Built natively: panels and taps

    public native void onMarkClick(int index);

    public native int nativeGetTransferCost(City from, City to);

    public native void nativeReloadMapData();

    public native void nativeShowUserInfo(String userId);

    public native void nativeShowDaoguan(String dojoId);
}
