package cn.orvelle.app;

import cn.orvelle.desktop.Transcript;

/**
 * The map's panel of buttons and figures: energy, nests, red points, the broadcast line and toasts.
 *
 * <p>For now it keeps what it is told and notes each call; nothing is drawn yet.
 */
public final class MapViewNormal {
    private static volatile MapViewNormal instance;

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

    MapViewNormal() {
        instance = this;
    }

    public static MapViewNormal getInstance() {
        Transcript.call();
        return instance;
    }

    public synchronized void refreshUI() {
        Transcript.call();
        ++refreshes;
    }

    public synchronized void showMessage(String message) {
        Transcript.call(message);
        lastMessage = message;
    }

    public synchronized void asyncUploadFavorite(String snapshot) {
        Transcript.call(snapshot);
        lastUpload = snapshot;
    }

    public synchronized void showMissionTip(int kind, String title, String icon) {
        Transcript.call(kind, title, icon);
        missionTip = kind + " " + title;
    }

    public synchronized void initEnergyInfo() {
        Transcript.call();
        ++energyRefreshes;
    }

    public synchronized void setNestBtn() {
        Transcript.call();
        ++nestButtonRefreshes;
    }

    public synchronized void setIsGetResponse(boolean response) {
        Transcript.call(response);
        gotResponse = response;
    }

    public synchronized void runNestAnimationByHandler(String icon) {
        Transcript.call(icon);
        nestAnimation = icon;
    }

    public synchronized void setFriendRedPointByHandler(boolean shown) {
        Transcript.call(shown);
        friendRedPoint = shown;
    }

    public synchronized void setBroadcastTextByHandler(String text) {
        Transcript.call(text);
        broadcast = text;
    }

    public synchronized void showAskMarketDialogByHandler() {
        Transcript.call();
        ++marketQuestions;
    }

    public synchronized void setWishTextByHandler(String text) {
        Transcript.call(text);
        wish = text;
    }

    public synchronized void setRedPointByHandler(boolean shown) {
        Transcript.call(shown);
        missionRedPoint = shown;
    }

    // The library's side

    public native void saoMiao();

    public native double[] getPOITime();

    public native void nativeSetPhysicalPosition(double latitude, double longitude);

    public native void nativeSetVirtualPosition(double latitude, double longitude);

    public native void nativeSetScreenVisible(
            double latitude, double longitude, double latitudeSpan, double longitudeSpan);

    public native int nativeGetWorkNum();

    public native int nativeGetLevel();

    public native double nativeGetNestTime();

    public native int nativeGetNestsSize();

    public native int nativeGetEnergyCD();

    public native int nativeGetEnergyCDMax();

    public native int nativeGetGold();

    public native int nativeGetDiamond();

    public native int nativeGetPower();

    public native int nativeGetPowerMax();

    public native int nativeGetFavoriteSize();

    public native boolean nativeIsFullFavorite();

    public native boolean nativeIsCollectedSamePlace(double latitude, double longitude);

    public native boolean nativeCheckUserLevel(String featureId);

    public native int nativeGetUserLevel(String featureId);

    public native void nativeShowNearByUser();

    public native int nativeGetEnergy();

    public native int nativeGetEnergyMax();

    public native void nativeSetEnergyCDLeft(int seconds);

    public native void nativeSetEnergyCount(int count);

    public native void nativeBuyEnergy();

    public native boolean nativeIsMarketVisible();

    public native int nativeGetMarketTime();

    public native void nativeUploadFavorite(String icon, String favoriteId);

    public native void nativeShowCollectPanel(double latitude, double longitude, String name);

    public native void nativeCancelBrowse();

    public native void nativeShowScanTip();

    public native void nativeHideTavin();

    public native void nativeClearUsers();

    // Built natively: players, dojo, long press

    public native String nativeGetCheckPOIString();

    public native void nativeShowUsers();

    // Built natively: panels and taps

    public native void nativeShowWork();

    public native void nativeShowNest();

    public native void nativePlane();

    public native void nativeShowMarket();

    public native void nativeShowMission();

    public native void nativeShowBoss();

    public native void nativeShowNewMarket();
}
