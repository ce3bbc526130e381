package cn.orvelle.app;

import cn.orvelle.desktop.Transcript;
import com.google.android.gms.maps.model.LatLng;
import java.util.ArrayList;
import java.util.List;

/** The travel panel: the stay's time left, the plane tickets, and buying more time at the stay's point. */
public final class MapViewFlying {
    private static final int SECONDS_A_MINUTE = 60;

    private final UIFragment fragment;

    /** Set when a purchase failed. */
    public boolean refused;
    public int confirmed;

    private int tickets;
    /** -1 without a stay. */
    private long timeLeft = -1;

    MapViewFlying(UIFragment fragment) {
        this.fragment = fragment;
    }

    public void setResponse(boolean response) {
        Transcript.call(response);
        synchronized (this) {
            refused = response;
        }
        if (response) fragment.getNormal().toast("漫遊失敗");
    }

    public void confirmBrowse() {
        Transcript.call();
        synchronized (this) {
            ++confirmed;
            refused = false;
        }
        fragment.later(() -> {
            readFigures();
            fragment.repaint();
        });
    }

    /** On the UI thread: at the stay's point, priced as the panel says. */
    void buyTime() {
        double[] point = fragment.stay();
        if (point == null) {
            fragment.getNormal().toast("沒有在漫遊");
            return;
        }
        fragment.ask(nativeGetCostString(), () -> {
            if (!nativeCheckBuyTimeCost()) {
                fragment.getNormal().toast("不夠支付漫遊");
                return;
            }
            nativeBuyTime(new LatLng(point[0], point[1]), nativeGetAddTimeCost());
        });
    }

    void readFigures() {
        int newTickets = nativeGetTicketNum();
        long newTimeLeft = nativeGetVirtualTimeLeft();
        synchronized (this) {
            tickets = newTickets;
            timeLeft = newTimeLeft;
        }
    }

    synchronized void tick() {
        if (timeLeft > 0) --timeLeft;
    }

    synchronized List<String> figureLines() {
        List<String> lines = new ArrayList<>();
        String stay = timeLeft >= 0
                ? "  漫遊剩餘 %d:%02d".formatted(timeLeft / SECONDS_A_MINUTE, timeLeft % SECONDS_A_MINUTE)
                : "";
        lines.add("機票 " + tickets + stay);
        if (refused) lines.add("漫遊未成");
        return lines;
    }

    // The library's side

    public native int nativeGetTicketNum();

    public native int nativeGetAddTimeCost();

    public native void nativeBuyTime(LatLng point, int cost);

    public native boolean nativeCheckBuyTimeCost();

    public native long nativeGetVirtualTimeLeft();

    public native int nativeGetBrowseTime();

    public native void nativeSetVirtualTime(int due);

    public native String nativeGetCostString();
}
