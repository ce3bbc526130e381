package cn.orvelle.app;

import cn.orvelle.desktop.MapScene;
import cn.orvelle.desktop.Transcript;
import cn.orvelle.desktop.UiThread;
import java.io.IOException;
import java.net.URI;
import java.net.http.HttpClient;
import java.net.http.HttpRequest;
import java.net.http.HttpResponse;
import java.nio.file.Path;
import java.util.ArrayList;
import java.util.Arrays;
import java.util.Collections;
import java.util.LinkedHashMap;
import java.util.List;
import java.util.Map;
import java.util.Timer;
import java.util.TimerTask;
import java.util.concurrent.Executor;
import java.util.concurrent.Executors;

/**
 * The map's panel of buttons and figures: energy and its countdown, wealth, nests, the market, red points, the wish,
 * the broadcast line, the mission tip and toasts.
 *
 * <p>What the library tells it is noted at once; the figures it re-reads are asked for on the UI thread.
 */
public final class MapViewNormal {
    static final String YES = "yes";
    static final String NO = "no";
    /** The buttons along the bottom of the map, by the names that {@link UIFragment#press} takes, with their labels. */
    public static final Map<String, String> BUTTONS = buttons();
    private static final Map<String, String> ANSWERS = Map.of(YES, "確定", NO, "取消");
    private static final long SECOND_MILLISECONDS = 1000;
    private static final int SECONDS_A_MINUTE = 60;
    private static final String SNAPSHOT = "favorite_snapshot.jpg";
    /** Pictures go to the picture service one at a time, away from the UI thread. */
    private static final Executor UPLOADS = Executors.newSingleThreadExecutor(work -> {
        Thread thread = new Thread(work, "uploads");
        thread.setDaemon(true);
        return thread;
    });

    private static volatile MapViewNormal instance;

    private final UIFragment fragment;

    public int refreshes;
    public int energyRefreshes;
    public int nestButtonRefreshes;
    public String nestAnimation = "";
    /** Set when a push of places has ended. */
    public boolean gotResponse;
    public boolean friendRedPoint;
    public boolean missionRedPoint;
    public String broadcast = "";
    public String wish = "";
    public String lastMessage = "";
    public String lastUpload = "";
    public String missionTip = "";
    public int marketQuestions;

    // The figures as last read, counted down each second while there is a window
    private int energy;
    private int energyMax;
    private int energyCountdown;
    private int energyCountdownMax;
    private int gold;
    private int diamond;
    private int level;
    private int power;
    private int powerMax;
    private int nests;
    private double nestTime;
    private boolean isMarketVisible;
    /** The device second at which the market closes. */
    private int marketTime;
    private int workPlaces;
    private int favorites;
    /** The disappear times of the last push's places, in seconds of the game's clock. */
    private double[] placeTimes = new double[0];
    private Timer clock;

    MapViewNormal(UIFragment fragment) {
        this.fragment = fragment;
        instance = this;
    }

    public static MapViewNormal getInstance() {
        Transcript.call();
        return instance;
    }

    public void refreshUI() {
        Transcript.call();
        synchronized (this) {
            ++refreshes;
        }
        fragment.later(() -> {
            readWealth();
            fragment.repaint();
        });
    }

    public void showMessage(String message) {
        Transcript.call(message);
        toast(message);
    }

    /**
     * The save panel has kept the favourite place of that id. As a phone does, the map's snapshot of it goes to the
     * picture service (here the uploads of the game's services) off the UI thread, and the library then records the
     * picture's address for the place.
     */
    public void asyncUploadFavorite(String favoriteId) {
        Transcript.call(favoriteId);
        synchronized (this) {
            lastUpload = favoriteId;
        }
        // The id names the uploaded file: nothing but a plain name may reach the address.
        if (!favoriteId.matches("[A-Za-z0-9_-]{1,64}")) return;
        Path snapshot = TavinActivity.current().libraryCache().resolve(SNAPSHOT);
        String address = TavinActivity.current().servicesUrl() + "/files/uploads/favorite-" + favoriteId + ".jpg";
        UPLOADS.execute(() -> upload(snapshot, address, favoriteId));
    }

    private void upload(Path snapshot, String address, String favoriteId) {
        try {
            HttpRequest request = HttpRequest.newBuilder(URI.create(address))
                    .POST(HttpRequest.BodyPublishers.ofFile(snapshot))
                    .build();
            // A plain HTTP/1.1 exchange: an offer to upgrade would read as the opening of a WebSocket.
            HttpClient client = HttpClient.newBuilder().version(HttpClient.Version.HTTP_1_1).build();
            HttpResponse<String> reply = client.send(request, HttpResponse.BodyHandlers.ofString());
            if (reply.statusCode() / 100 == 2) {
                UiThread.post(() -> {
                    nativeUploadFavorite(reply.body(), favoriteId);
                    // By now the game has counted the new place among the favourites.
                    readFigures();
                    fragment.repaint();
                });
            } else {
                UiThread.post(() -> toast("快照上傳失敗"));
            }
        } catch (IOException | IllegalArgumentException failure) {
            UiThread.post(() -> toast("快照上傳失敗"));
        } catch (InterruptedException stopped) {
            Thread.currentThread().interrupt();
        }
    }

    public void showMissionTip(int kind, String title, String icon) {
        Transcript.call(kind, title, icon);
        synchronized (this) {
            missionTip = (kind == 0 ? "接受 " : "完成 ") + title;
        }
        fragment.repaint();
    }

    public void initEnergyInfo() {
        Transcript.call();
        synchronized (this) {
            ++energyRefreshes;
        }
        fragment.later(() -> {
            readEnergy();
            fragment.repaint();
        });
    }

    public void setNestBtn() {
        Transcript.call();
        synchronized (this) {
            ++nestButtonRefreshes;
        }
        fragment.later(() -> {
            readNests();
            fragment.repaint();
        });
    }

    /** The push has ended: the map fetches the places' times and reads its figures anew. */
    public void setIsGetResponse(boolean response) {
        Transcript.call(response);
        synchronized (this) {
            gotResponse = response;
        }
        if (!response) return;
        fragment.endPush();
        fragment.later(() -> {
            double[] times = getPOITime();
            synchronized (this) {
                placeTimes = times;
            }
            readFigures();
            fragment.repaint();
        });
    }

    public void runNestAnimationByHandler(String icon) {
        Transcript.call(icon);
        synchronized (this) {
            nestAnimation = icon;
        }
        fragment.repaint();
    }

    public void setFriendRedPointByHandler(boolean shown) {
        Transcript.call(shown);
        synchronized (this) {
            friendRedPoint = shown;
        }
        fragment.repaint();
    }

    public void setBroadcastTextByHandler(String text) {
        Transcript.call(text);
        synchronized (this) {
            broadcast = text;
        }
        fragment.repaint();
    }

    /** A market place offers to set up a market here. */
    public void showAskMarketDialogByHandler() {
        Transcript.call();
        synchronized (this) {
            ++marketQuestions;
        }
        fragment.later(() -> fragment.ask("在這裡擺市場嗎？", this::nativeShowNewMarket));
    }

    public void setWishTextByHandler(String text) {
        Transcript.call(text);
        synchronized (this) {
            wish = text;
        }
        fragment.repaint();
    }

    public void setRedPointByHandler(boolean shown) {
        Transcript.call(shown);
        synchronized (this) {
            missionRedPoint = shown;
        }
        fragment.repaint();
    }

    // The buttons, on the UI thread

    void press(String button) {
        switch (button) {
            case "scan" -> scan();
            case "hunt" -> nativeShowScanTip();
            case "travel" -> fragment.getLongClick().travel();
            case "stay" -> fragment.getFlying().buyTime();
            case "cancel" -> nativeCancelBrowse();
            case "nest" -> nativeShowNest();
            case "market" -> nativeShowMarket();
            case "mission" -> nativeShowMission();
            case "work" -> nativeShowWork();
            case "plane" -> nativePlane();
            case "boss" -> nativeShowBoss();
            case "near" -> nearPlayers();
            case "wish" -> nativeShowNearByUser();
            case "energy" -> nativeBuyEnergy();
            case "favourite" -> keepFavorite();
            case "exit" -> TavinActivity.current().nativeExitMap();
            default -> throw new IllegalArgumentException("No button " + button);
        }
    }

    /** A rare pet not yet caught makes the player confirm a new scan. */
    private void scan() {
        String warning = nativeGetCheckPOIString();
        if (warning.isEmpty()) {
            saoMiao();
        } else {
            fragment.ask(warning, this::saoMiao);
        }
    }

    private void nearPlayers() {
        if (fragment.togglePlayers()) {
            nativeShowUsers();
        } else {
            nativeClearUsers();
        }
    }

    /** The long-pressed point, or else where the map stands, with a snapshot of the map for the save panel. */
    private void keepFavorite() {
        if (nativeIsFullFavorite()) {
            toast("收藏已滿");
            return;
        }
        City place = fragment.getLongClick().pressedCity();
        if (place == null) place = fragment.currentCity();
        if (nativeIsCollectedSamePlace(place.point().latitude, place.point().longitude)) {
            toast("這裡已經收藏過了");
            return;
        }
        Path snapshot = TavinActivity.current().libraryCache().resolve(SNAPSHOT);
        fragment.writeSnapshot(snapshot);
        nativeShowCollectPanel(place.point().latitude, place.point().longitude, place.address());
    }

    synchronized void toast(String message) {
        lastMessage = message;
        fragment.repaint();
    }

    synchronized String toast() {
        return lastMessage;
    }

    // The figures

    void readFigures() {
        readWealth();
        readEnergy();
        readNests();
    }

    private void readWealth() {
        int newGold = nativeGetGold();
        int newDiamond = nativeGetDiamond();
        int newLevel = nativeGetLevel();
        int newPower = nativeGetPower();
        int newPowerMax = nativeGetPowerMax();
        int newWorkPlaces = nativeGetWorkNum();
        int newFavorites = nativeGetFavoriteSize();
        boolean newMarketVisible = nativeIsMarketVisible();
        int newMarketTime = nativeGetMarketTime();
        synchronized (this) {
            gold = newGold;
            diamond = newDiamond;
            level = newLevel;
            power = newPower;
            powerMax = newPowerMax;
            workPlaces = newWorkPlaces;
            favorites = newFavorites;
            isMarketVisible = newMarketVisible;
            marketTime = newMarketTime;
        }
        fragment.getFlying().readFigures();
    }

    private void readEnergy() {
        int newEnergy = nativeGetEnergy();
        int newEnergyMax = nativeGetEnergyMax();
        int newCountdown = nativeGetEnergyCD();
        int newCountdownMax = nativeGetEnergyCDMax();
        synchronized (this) {
            energy = newEnergy;
            energyMax = newEnergyMax;
            energyCountdown = newCountdown;
            energyCountdownMax = newCountdownMax;
        }
    }

    private void readNests() {
        int newNests = nativeGetNestsSize();
        double newNestTime = nativeGetNestTime();
        synchronized (this) {
            nests = newNests;
            nestTime = newNestTime;
        }
    }

    /** A second has passed: the countdowns run on, and a point of energy comes when its countdown ends. */
    void tick() {
        int gained;
        int nextCountdown;
        synchronized (this) {
            nestTime = Math.max(0, nestTime - 1);
            if (energy >= energyMax || energyCountdown <= 0 || --energyCountdown > 0) {
                gained = -1;
                nextCountdown = 0;
            } else {
                gained = ++energy;
                nextCountdown = energy < energyMax ? energyCountdownMax : 0;
                energyCountdown = nextCountdown;
            }
        }
        if (gained >= 0) {
            nativeSetEnergyCount(gained);
            if (nextCountdown > 0) nativeSetEnergyCDLeft(nextCountdown);
        }
        fragment.getFlying().tick();
        fragment.repaint();
    }

    /** With a window the panel's clock runs in real time; a picture shows the figures as last read. */
    synchronized void startTicking(boolean isTicking) {
        if (clock != null) clock.cancel();
        clock = null;
        if (!isTicking) return;
        clock = new Timer("map clock", true);
        clock.scheduleAtFixedRate(new TimerTask() {
            @Override
            public void run() {
                UiThread.post(MapViewNormal.this::tick);
            }
        }, SECOND_MILLISECONDS, SECOND_MILLISECONDS);
    }

    synchronized List<String> figureLines() {
        List<String> lines = new ArrayList<>();
        String countdown = energy < energyMax && energyCountdown > 0 ? " 回復 " + minutes(energyCountdown) : "";
        lines.add("能量 %d/%d%s".formatted(energy, energyMax, countdown));
        lines.add("金幣 %d  鑽石 %d".formatted(gold, diamond));
        lines.add("等級 %d  體力 %d/%d".formatted(level, power, powerMax));
        lines.add("巢穴 %d%s".formatted(nests, nestTime > 0 ? " 消失 " + minutes((int) nestTime) : ""));
        // The market closes at a second of the device's clock.
        lines.add(isMarketVisible
                ? "市場 開放 " + minutes((int) Math.max(0, marketTime - TavinEngine.nativeTime()))
                : "市場 未開");
        lines.add("打工 %d  收藏 %d".formatted(workPlaces, favorites));
        double soonest = Arrays.stream(placeTimes).filter(time -> time > 0).min().orElse(0);
        if (soonest > 0) {
            lines.add("地點消失 " + minutes((int) Math.max(0, soonest - TavinEngine.nativeTime())));
        }
        if (friendRedPoint || missionRedPoint) {
            lines.add(("紅點" + (friendRedPoint ? " 好友" : "") + (missionRedPoint ? " 任務" : "")));
        }
        if (!wish.isEmpty()) lines.add("心願 " + wish);
        if (!broadcast.isEmpty()) lines.add("廣播 " + broadcast);
        if (!missionTip.isEmpty()) lines.add("任務 " + missionTip);
        if (!nestAnimation.isEmpty()) lines.add("巢穴動畫 " + nestAnimation);
        return lines;
    }

    synchronized List<MapScene.Button> buttons(boolean isAsking) {
        List<MapScene.Button> row = new ArrayList<>();
        Map<String, String> shown = isAsking ? ANSWERS : BUTTONS;
        for (String name : isAsking ? List.of(YES, NO) : List.copyOf(BUTTONS.keySet())) {
            boolean isLit = switch (name) {
                case "mission" -> missionRedPoint;
                case "wish" -> friendRedPoint;
                case "near" -> fragment.arePlayersShown;
                case "travel" -> fragment.getLongClick().pressedCity() != null;
                default -> false;
            };
            row.add(new MapScene.Button(name, shown.get(name), isLit));
        }
        return row;
    }

    private static String minutes(int seconds) {
        return "%d:%02d".formatted(seconds / SECONDS_A_MINUTE, seconds % SECONDS_A_MINUTE);
    }

    private static Map<String, String> buttons() {
        Map<String, String> row = new LinkedHashMap<>();
        String[][] named = {
            {"scan", "掃描"}, {"hunt", "狩獵"}, {"travel", "漫遊"}, {"stay", "續時"}, {"cancel", "返回"},
            {"nest", "巢穴"}, {"market", "市場"}, {"mission", "任務"}, {"work", "打工"}, {"plane", "飛機"},
            {"boss", "首領"}, {"near", "附近"}, {"wish", "心願"}, {"energy", "能量"}, {"favourite", "收藏"},
            {"exit", "離開"}
        };
        for (String[] button : named) row.put(button[0], button[1]);
        return Collections.unmodifiableMap(row);
    }

    // The library's side

    public native void saoMiao();

    public native double[] getPOITime();

    public native void nativeSetPhysicalPosition(double latitude, double longitude);

    public native void nativeSetVirtualPosition(double latitude, double longitude);

    public native void nativeSetScreenVisible(
            double latitude, double longitude, double latitudeSpan, double longitudeSpan);

    public native boolean nativeCheckUserLevel(String featureId);

    public native int nativeGetUserLevel(String featureId);

    public native int nativeGetLevel();

    public native double nativeGetNestTime();

    public native void nativeShowWork();

    public native int nativeGetWorkNum();

    public native int nativeGetNestsSize();

    public native void nativeShowNest();

    public native void nativeShowNearByUser();

    public native void nativePlane();

    public native int nativeGetEnergy();

    public native int nativeGetEnergyMax();

    public native void nativeSetEnergyCDLeft(int seconds);

    public native void nativeSetEnergyCount(int count);

    public native int nativeGetEnergyCD();

    public native int nativeGetEnergyCDMax();

    public native void nativeBuyEnergy();

    public native int nativeGetGold();

    public native int nativeGetDiamond();

    public native int nativeGetPower();

    public native int nativeGetPowerMax();

    public native boolean nativeIsMarketVisible();

    public native int nativeGetMarketTime();

    public native void nativeShowMarket();

    public native void nativeShowMission();

    public native int nativeGetFavoriteSize();

    public native void nativeUploadFavorite(String icon, String favoriteId);

    public native void nativeShowCollectPanel(double latitude, double longitude, String name);

    public native boolean nativeIsFullFavorite();

    public native boolean nativeIsCollectedSamePlace(double latitude, double longitude);

    public native void nativeCancelBrowse();

    public native String nativeGetCheckPOIString();

    public native void nativeShowBoss();

    public native void nativeShowScanTip();

    public native void nativeShowNewMarket();

    public native void nativeHideTavin();

    public native void nativeShowUsers();

    public native void nativeClearUsers();
}
