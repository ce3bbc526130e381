package cn.orvelle.app;

import cn.orvelle.desktop.Transcript;
import com.google.android.gms.maps.model.LatLng;

/**
 * The travel panel: whether the last trip was bought.
 *
 * <p>For now it keeps what it is told and notes each call; nothing is drawn yet.
 */
public final class MapViewFlying {
    /** Set when a purchase failed. */
    public boolean refused;
    public int confirmed;

    public synchronized void setResponse(boolean response) {
        Transcript.call(response);
        refused = response;
    }

    public synchronized void confirmBrowse() {
        Transcript.call();
        ++confirmed;
    }

    // The library's side

    public native int nativeGetTicketNum();

    public native boolean nativeCheckBuyTimeCost();

    public native long nativeGetVirtualTimeLeft();

    public native int nativeGetBrowseTime();

    public native void nativeSetVirtualTime(int due);

    // Built natively: panels and taps

    public native void nativeBuyTime(LatLng point, int cost);

    public native String nativeGetCostString();

    public native int nativeGetAddTimeCost();
}
