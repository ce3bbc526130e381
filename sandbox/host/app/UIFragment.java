package cn.orvelle.app;

import cn.orvelle.desktop.Gazetteer;
import cn.orvelle.desktop.MapCanvas;
import cn.orvelle.desktop.MapProjection;
import cn.orvelle.desktop.MapScene;
import cn.orvelle.desktop.MapScene.Kind;
import cn.orvelle.desktop.MapScene.Spot;
import cn.orvelle.desktop.MapWindow;
import cn.orvelle.desktop.Transcript;
import cn.orvelle.desktop.UiThread;
import com.google.android.gms.maps.model.LatLng;
import java.nio.file.Path;
import java.util.ArrayList;
import java.util.List;
import java.util.Map;
import java.util.TreeMap;

/**
 * The map's fragment: a map of the markers that the library places, the device, the near players and the dojo, by
 * latitude and longitude, under the panels' figures and buttons.
 *
 * <p>The library calls it on its own threads. Each call notes what it was told at once and leaves the rest (moving
 * the map, asking the library, drawing) to the UI thread; none waits for the game. The player's taps, presses and
 * drags arrive on the UI thread too, from the window or from {@link #tapMarker} and its like.
 */
public final class UIFragment {
    /** The map's size in pixels. */
    public static final int MAP_WIDTH = 800;
    public static final int MAP_HEIGHT = 600;
    private static final double FIRST_METRES_PER_PIXEL = 2;
    private static final double FEWEST_METRES_PER_PIXEL = 0.25;
    private static final double MOST_METRES_PER_PIXEL = 5000;
    private static final int[] QUALITY_COLOURS = {0x9E9E9E, 0x43A047, 0x1E88E5, 0x8E24AA, 0xFDD835, 0xE53935};
    private static final int PLAYER_COLOUR = 0x2E7D32;
    private static final int DOJO_COLOUR = 0xAD1457;

    private static volatile UIFragment instance;

    /** A marker, by the index that the library gave it. */
    public record Marker(int index, String kind, String label, double latitude, double longitude, int rgb) {}

    public record NearPlayer(String userId, String avatar, boolean isMale, double latitude, double longitude) {}

    public record Dojo(String dojoId, String ownerIcon, boolean isOwnerMale, double latitude, double longitude) {}

    private final MapViewNormal mapNormal = new MapViewNormal(this);
    private final MapViewFlying mapFlying = new MapViewFlying(this);
    private final MapLongClick longClickView = new MapLongClick(this);

    // What the map was told and shows, guarded by the fragment itself

    public final Map<Integer, Marker> markers = new TreeMap<>();
    /** The near players, by user id. */
    public final Map<String, NearPlayer> users = new TreeMap<>();
    public Dojo dojo;
    public double[] centre = new double[2];
    /** 1 at the device, 2 at the virtual position, 0 before either. */
    public int mode;
    /** Physical latitude and longitude, then the virtual ones. */
    public double[] cityInfo = new double[4];
    /** The device's point, once known; the point of the stay while the map is at the virtual position. */
    public double[] devicePoint;
    public double[] stayPoint;
    public volatile boolean showingMap;
    /** The game's view lies over the map, which then takes no touch. */
    public boolean isCovered;
    public volatile boolean arePlayersShown;
    public int missionBubbles;
    public int usersShown;
    public MissionQiPaoView missionBubble = new MissionQiPaoView();

    /** The next marker begins a new set: the library has ended its last push. */
    private boolean hasPushEnded = true;
    private MapProjection camera = new MapProjection(0, 0, FIRST_METRES_PER_PIXEL, MAP_WIDTH, MAP_HEIGHT);
    private String question;
    private Runnable onYes;
    private volatile MapWindow window;

    /** The fragment of the one activity. */
    public static synchronized UIFragment create() {
        if (instance == null) instance = new UIFragment();
        return instance;
    }

    public static UIFragment getInstance() {
        Transcript.call();
        return instance;
    }

    /** The fragment while its map is shown, else none; for the host's own use. */
    public static UIFragment shownMap() {
        UIFragment fragment = instance;
        return fragment != null && fragment.showingMap ? fragment : null;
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

    MapViewNormal getNormal() {
        return mapNormal;
    }

    MapViewFlying getFlying() {
        return mapFlying;
    }

    synchronized double[] stay() {
        return stayPoint;
    }

    MapLongClick getLongClick() {
        return longClickView;
    }

    // Markers

    public void setPetPOI(
            double latitude,
            double longitude,
            int quality,
            String icon,
            int speciality,
            String specialityName,
            boolean mission,
            int index) {
        Transcript.call(latitude, longitude, quality, icon, speciality, specialityName, mission, index);
        String label = String.join(" ", "精靈", fileName(icon), specialityName, mission ? "任務" : "").trim();
        addMarker(new Marker(index, "pet", label, latitude, longitude, qualityColour(quality)));
    }

    public void setEventPOI(double latitude, double longitude, int index) {
        Transcript.call(latitude, longitude, index);
        addMarker(new Marker(index, "event", "事件", latitude, longitude, 0x00897B));
    }

    public void setMallPOI(double latitude, double longitude, int index) {
        Transcript.call(latitude, longitude, index);
        addMarker(new Marker(index, "mall", "商城", latitude, longitude, 0x6D4C41));
    }

    public void setPetTrainPOI(String bubble, double latitude, double longitude, int index) {
        Transcript.call(bubble, latitude, longitude, index);
        addMarker(new Marker(index, "training", "訓練 " + fileName(bubble), latitude, longitude, 0x7CB342));
    }

    public void setMissionPOI(String title, String icon, String bubble, double latitude, double longitude, int index) {
        Transcript.call(title, icon, bubble, latitude, longitude, index);
        addMarker(new Marker(index, "mission", title + " " + fileName(icon), latitude, longitude, 0xF4511E));
    }

    public void setMarketPOI(String icon, String bubble, double latitude, double longitude, int index) {
        Transcript.call(icon, bubble, latitude, longitude, index);
        addMarker(new Marker(index, "market", "市場 " + fileName(bubble), latitude, longitude, 0x5E35B1));
    }

    public void setWorkPOI(String icon, double latitude, double longitude, int index) {
        Transcript.call(icon, latitude, longitude, index);
        addMarker(new Marker(index, "work", "打工 " + fileName(icon), latitude, longitude, 0x546E7A));
    }

    public void setBossPOI(
            String soulIcon, String bubble, double latitude, double longitude, int index, String bossIcon) {
        Transcript.call(soulIcon, bubble, latitude, longitude, index, bossIcon);
        addMarker(new Marker(index, "boss", "首領 " + fileName(bossIcon), latitude, longitude, 0xB71C1C));
    }

    public void setTreasurePOI(double latitude, double longitude, int index) {
        Transcript.call(latitude, longitude, index);
        addMarker(new Marker(index, "treasure", "寶藏", latitude, longitude, 0xFFB300));
    }

    public void removePOI(int index) {
        Transcript.call(index);
        synchronized (this) {
            markers.remove(index);
        }
        repaint();
    }

    /** Each push of the library begins anew from 501, so the first marker after an ended push clears the map. */
    private void addMarker(Marker marker) {
        synchronized (this) {
            if (hasPushEnded) markers.clear();
            hasPushEnded = false;
            markers.put(marker.index(), marker);
        }
        repaint();
    }

    /** The library's push has ended. */
    synchronized void endPush() {
        hasPushEnded = true;
    }

    // Entering, leaving and stepping aside

    /** The activity's {@code enterMap}: 0 shows the map and lays it out, 1 brings it to the front again. */
    void enter(int flag) {
        boolean isFirst;
        synchronized (this) {
            isFirst = !showingMap;
            showingMap = true;
            isCovered = false;
        }
        if (flag == 0 && isFirst) {
            UiThread.post(this::layOut);
        } else {
            later(() -> {
                if (window != null) window.toFront();
                mapNormal.readFigures();
                repaint();
            });
        }
    }

    /** Once the map is laid out it finds the device, tells the library where it stands and what it shows. */
    private void layOut() {
        window = MapWindow.open(this::scene, new Gestures(), MAP_WIDTH, MAP_HEIGHT);
        mapNormal.startTicking(window != null);
        City here = new City();
        // This machine has no fix of its own: the library puts it where the game says.
        nativeSetLocalCityPosition(here);
        LatLng point = here.point();
        synchronized (this) {
            devicePoint = new double[] {point.latitude, point.longitude};
            moveCamera(point.latitude, point.longitude);
        }
        reportLocalCity(point.latitude, point.longitude, true);
        reportRegion();
        nativeInitMap();
        mapNormal.readFigures();
        repaint();
    }

    /** The map closes, and forgets what it showed: the next entry draws afresh. */
    public void exitMapForHome() {
        Transcript.call();
        synchronized (this) {
            showingMap = false;
            markers.clear();
            users.clear();
            arePlayersShown = false;
            dojo = null;
            question = null;
            onYes = null;
        }
        longClickView.forget();
        MapWindow shown = window;
        window = null;
        mapNormal.startTicking(false);
        if (shown != null) shown.close();
    }

    public void exitMapForMark() {
        Transcript.call();
        synchronized (this) {
            isCovered = true;
        }
        repaint();
        later(() -> {
            if (window != null) window.toBack();
        });
    }

    // The map's position

    public void gotoPhysicalPosition(double latitude, double longitude) {
        Transcript.call(latitude, longitude);
        synchronized (this) {
            mode = 1;
            devicePoint = new double[] {latitude, longitude};
            stayPoint = null;
            moveCamera(latitude, longitude);
        }
        later(() -> {
            reportLocalCity(latitude, longitude, true);
            reportRegion();
            mapFlying.readFigures();
            repaint();
        });
    }

    public void gotoVirtualPosition(double latitude, double longitude) {
        Transcript.call(latitude, longitude);
        synchronized (this) {
            mode = 2;
            stayPoint = new double[] {latitude, longitude};
            moveCamera(latitude, longitude);
        }
        later(() -> {
            reportBrowseCity(latitude, longitude);
            reportRegion();
            mapFlying.readFigures();
            repaint();
        });
    }

    public void showLocation(double latitude, double longitude) {
        Transcript.call(latitude, longitude);
        synchronized (this) {
            moveCamera(latitude, longitude);
        }
        later(() -> {
            reportRegion();
            repaint();
        });
    }

    /** The library asks for the cities of both points: the map names them. */
    public void setAllCityInfo(
            double physicalLatitude, double physicalLongitude, double virtualLatitude, double virtualLongitude) {
        Transcript.call(physicalLatitude, physicalLongitude, virtualLatitude, virtualLongitude);
        boolean isAtStay;
        synchronized (this) {
            cityInfo = new double[] {physicalLatitude, physicalLongitude, virtualLatitude, virtualLongitude};
            isAtStay = mode == 2;
        }
        later(() -> {
            reportLocalCity(physicalLatitude, physicalLongitude, false);
            if (isAtStay) reportBrowseCity(virtualLatitude, virtualLongitude);
        });
    }

    /** The great-circle distance in metres, by the haversine formula on a sphere of the Earth's mean radius. */
    public float getFavoriteDistance(double latitude1, double longitude1, double latitude2, double longitude2) {
        Transcript.call(latitude1, longitude1, latitude2, longitude2);
        return (float) MapProjection.greatCircleMetres(latitude1, longitude1, latitude2, longitude2);
    }

    // Players, dojos and mission bubbles

    public void showUsersByHandler() {
        Transcript.call();
        synchronized (this) {
            ++usersShown;
            arePlayersShown = true;
        }
        repaint();
    }

    public synchronized void createUserByHandler(
            float order, String avatar, boolean male, String userId, double latitude, double longitude) {
        Transcript.call(order, avatar, male, userId, latitude, longitude);
        users.put(userId, new NearPlayer(userId, avatar, male, latitude, longitude));
    }

    public void addDaoguanBayHandler(
            String ownerIcon, boolean ownerMale, String dojoId, double latitude, double longitude) {
        Transcript.call(ownerIcon, ownerMale, dojoId, latitude, longitude);
        synchronized (this) {
            dojo = new Dojo(dojoId, ownerIcon, ownerMale, latitude, longitude);
        }
        repaint();
    }

    public void removeDaoguan() {
        Transcript.call();
        synchronized (this) {
            dojo = null;
        }
        repaint();
    }

    /** Hides the near players that are shown, and forgets them; true when none were, and they are to be asked for. */
    synchronized boolean togglePlayers() {
        if (!arePlayersShown) return true;
        arePlayersShown = false;
        users.clear();
        return false;
    }

    /** The bubble that the library has just filled goes over the player's point. */
    public void addMissionQiPaoByHandler() {
        Transcript.call();
        synchronized (this) {
            ++missionBubbles;
        }
        repaint();
    }

    /** A tap on the device's point asks the library for the bubble of the missions around; one elsewhere hides it. */
    private void showMissionBubble(boolean isShown) {
        MissionQiPaoView bubble = new MissionQiPaoView();
        synchronized (this) {
            missionBubble = bubble;
        }
        if (isShown) nativeSetMissionQiPao(bubble);
        repaint();
    }

    // What the player does, on the UI thread

    /** A tap where the marker of that index is drawn. */
    public void tapMarker(int index) {
        tapAt(Kind.MARKER, String.valueOf(index));
    }

    /** A tap on the device's own point, which shows the missions around it. */
    public void tapSelf() {
        tapAt(Kind.DEVICE, "");
    }

    public void tapPlayer(String userId) {
        tapAt(Kind.PLAYER, userId);
    }

    public void tapDojo() {
        Dojo shown;
        synchronized (this) {
            shown = dojo;
        }
        if (shown == null) throw new IllegalStateException("No dojo on the map");
        tapAt(Kind.DOJO, shown.dojoId());
    }

    /** A tap on the button of that name: "scan", "hunt", "travel", ... as {@link MapViewNormal#BUTTONS} names them. */
    public void press(String button) {
        MapScene shown = touchable();
        for (int place = 0; place < shown.buttons().size(); ++place) {
            if (!shown.buttons().get(place).name().equals(button)) continue;
            int[] bounds = shown.buttonBounds(place);
            tap(bounds[0] + bounds[2] / 2.0, bounds[1] + bounds[3] / 2.0);
            return;
        }
        throw new IllegalStateException("No button " + button + " on the map");
    }

    /** A press held on that point, which must be on the map. */
    public void longPress(double latitude, double longitude) {
        double[] pixel = touchable().camera().pixelOf(latitude, longitude);
        if (!isOnMap(pixel)) throw new IllegalStateException("The point is not on the map");
        longPressAt(pixel[0], pixel[1]);
    }

    /** The map dragged by that many pixels. */
    public void drag(double right, double down) {
        synchronized (this) {
            camera = camera.draggedBy(right, down);
            centre = new double[] {camera.latitude(), camera.longitude()};
        }
        reportRegion();
        repaint();
    }

    /** Above 1 the map shows more ground. */
    public void zoom(double factor) {
        synchronized (this) {
            double metres = camera.metresPerPixel() * factor;
            if (metres < FEWEST_METRES_PER_PIXEL || metres > MOST_METRES_PER_PIXEL) return;
            camera = camera.scaledBy(factor);
        }
        reportRegion();
        repaint();
    }

    /** The map as the player sees it, which a finger can reach only while it is shown and not covered. */
    private MapScene touchable() {
        MapScene shown = scene();
        if (!showingMap) throw new IllegalStateException("The map is not shown");
        if (shown.isCovered()) throw new IllegalStateException("The game's view covers the map");
        return shown;
    }

    public void tap(double x, double y) {
        MapScene.Hit hit = scene().hitAt(x, y);
        switch (hit.what()) {
            case MapScene.Hit.BUTTON -> pressed(hit.key());
            case "MARKER" -> onMarkClick(Integer.parseInt(hit.key()));
            case "PLAYER" -> nativeShowUserInfo(hit.key());
            case "DOJO" -> nativeShowDaoguan(hit.key());
            case "DEVICE" -> showMissionBubble(true);
            case MapScene.Hit.MAP -> showMissionBubble(false);
            default -> {}
        }
    }

    public void longPressAt(double x, double y) {
        MapScene shown = scene();
        if (!shown.hitAt(x, y).what().equals(MapScene.Hit.MAP)) return;
        double[] point = shown.camera().pointAt(x, y);
        longClickView.pressAt(point[0], point[1], shown.camera());
    }

    private void tapAt(Kind kind, String key) {
        MapScene shown = touchable();
        Spot spot = shown.spot(kind, key);
        if (spot == null || !isOnMap(shown.pixelOf(spot))) {
            throw new IllegalStateException("No " + kind + " " + key + " on the map");
        }
        double[] pixel = shown.pixelOf(spot);
        tap(pixel[0], pixel[1]);
    }

    private void pressed(String button) {
        String asked;
        Runnable yes;
        synchronized (this) {
            asked = question;
            yes = onYes;
            question = null;
            onYes = null;
        }
        if (asked != null) {
            if (button.equals(MapViewNormal.YES)) yes.run();
        } else {
            mapNormal.press(button);
        }
        repaint();
    }

    /** A question over the map, answered by the buttons "yes" and "no". */
    void ask(String text, Runnable yes) {
        synchronized (this) {
            question = text;
            onYes = yes;
        }
        repaint();
    }

    // Drawing

    /** The picture of the map as it stands; any thread. */
    public MapScene scene() {
        List<Spot> spots = new ArrayList<>();
        MapProjection shownCamera;
        boolean isAsking;
        boolean isUnder;
        synchronized (this) {
            shownCamera = camera;
            isAsking = question != null;
            isUnder = isCovered;
            if (devicePoint != null) {
                spots.add(new Spot(Kind.DEVICE, "", devicePoint[0], devicePoint[1], "我", 0));
            }
            if (stayPoint != null) spots.add(new Spot(Kind.STAY, "", stayPoint[0], stayPoint[1], "漫遊", 0));
            if (dojo != null) {
                spots.add(new Spot(Kind.DOJO, dojo.dojoId(), dojo.latitude(), dojo.longitude(),
                        "道館 " + dojo.dojoId(), DOJO_COLOUR));
            }
            if (arePlayersShown) {
                for (NearPlayer player : users.values()) {
                    spots.add(new Spot(Kind.PLAYER, player.userId(), player.latitude(), player.longitude(),
                            player.userId(), PLAYER_COLOUR));
                }
            }
            for (Marker marker : markers.values()) {
                spots.add(new Spot(Kind.MARKER, String.valueOf(marker.index()), marker.latitude(),
                        marker.longitude(), marker.index() + " " + marker.label(), marker.rgb()));
            }
            if (devicePoint != null && !missionBubble.lines().isEmpty()) {
                double[] bubbleAt = stayPoint != null ? stayPoint : devicePoint;
                spots.add(new Spot(Kind.BUBBLE, "", bubbleAt[0], bubbleAt[1],
                        String.join("\n", missionBubble.lines()), 0));
            }
        }
        longClickView.addSpot(spots);
        List<String> figures = new ArrayList<>(mapNormal.figureLines());
        figures.addAll(mapFlying.figureLines());
        String asked;
        synchronized (this) {
            asked = question;
        }
        return new MapScene(shownCamera, spots, figures, mapNormal.buttons(isAsking), asked, mapNormal.toast(),
                isUnder);
    }

    /** A picture of the map and its panel into that file, PNG or JPEG by its ending. */
    public void writePicture(Path file) {
        MapCanvas.write(scene(), false, file);
    }

    /** The map's snapshot, as a favourite place keeps it: the map alone. */
    void writeSnapshot(Path file) {
        MapCanvas.write(scene(), true, file);
    }

    void repaint() {
        MapWindow shown = window;
        if (shown != null) shown.repaint();
    }

    // Telling the library, on the UI thread

    /** Work for the UI thread, while the map is shown; a map that is not shown has nothing to do. */
    void later(Runnable work) {
        if (showingMap) UiThread.post(work);
    }

    private void moveCamera(double latitude, double longitude) {
        camera = camera.centredOn(latitude, longitude);
        centre = new double[] {latitude, longitude};
    }

    private void reportRegion() {
        MapProjection shown;
        synchronized (this) {
            shown = camera;
        }
        double[] region = shown.visibleRegion();
        mapNormal.nativeSetScreenVisible(region[0], region[1], region[2], region[3]);
    }

    private void reportLocalCity(double latitude, double longitude, boolean isDevice) {
        Gazetteer.Place place = Gazetteer.nameOf(latitude, longitude);
        nativeUpdateLocalCity(place.address(), place.city(), place.province(), false, false, isDevice);
        nativeUpdateLocalCityLocation(latitude, longitude);
    }

    private void reportBrowseCity(double latitude, double longitude) {
        Gazetteer.Place place = Gazetteer.nameOf(latitude, longitude);
        nativeUpdateBrowseCity(place.address(), place.city(), place.province(), false, false);
        nativeUpdateBrowseCityLocation(latitude, longitude);
    }

    /** Where the map stands now, named: the stay's point while there is one, else the device's. */
    City currentCity() {
        double[] point;
        synchronized (this) {
            point = stayPoint != null ? stayPoint : devicePoint != null ? devicePoint : centre;
        }
        return cityAt(point[0], point[1]);
    }

    static City cityAt(double latitude, double longitude) {
        Gazetteer.Place place = Gazetteer.nameOf(latitude, longitude);
        return new City(place.province(), place.city(), place.address(), new LatLng(latitude, longitude));
    }

    private static boolean isOnMap(double[] pixel) {
        return pixel[0] >= 0 && pixel[0] < MAP_WIDTH && pixel[1] >= 0 && pixel[1] < MAP_HEIGHT - MapScene.BUTTON_HEIGHT;
    }

    private static int qualityColour(int quality) {
        return QUALITY_COLOURS[Math.max(1, Math.min(QUALITY_COLOURS.length, quality)) - 1];
    }

    private static String fileName(String path) {
        return path.substring(path.lastIndexOf('/') + 1);
    }

    /** The window's gestures, which arrive on the AWT thread and are handled on the UI thread. */
    private final class Gestures implements MapCanvas.Gestures {
        @Override
        public void tap(double x, double y) {
            UiThread.post(() -> UIFragment.this.tap(x, y));
        }

        @Override
        public void longPress(double x, double y) {
            UiThread.post(() -> longPressAt(x, y));
        }

        @Override
        public void drag(double right, double down) {
            UiThread.post(() -> UIFragment.this.drag(right, down));
        }

        @Override
        public void zoom(double factor) {
            UiThread.post(() -> UIFragment.this.zoom(factor));
        }
    }

    // The library's side

    public native void nativeInitMap();

    public native void onMarkClick(int index);

    public native void nativeScanTip();

    public native void nativeScanTipWithParams(double latitude, double longitude);

    public native void nativeSetMarkerAroundInfo(double[] values, String city, String province);

    public native int nativeGetTransferCost(City from, City to);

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

    public native void nativeSetAirport(City city);

    public native void nativeSetLocalCityPosition(City city);

    public native void nativeSetMissionQiPao(MissionQiPaoView bubble);

    public native void nativeReloadMapData();

    public native void nativeShowUserInfo(String userId);

    public native LatLng nativeGetLocalPosition();

    public native void nativeShowDaoguan(String dojoId);
}
