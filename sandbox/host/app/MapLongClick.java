package cn.orvelle.app;

import cn.orvelle.desktop.MapProjection;
import cn.orvelle.desktop.MapScene;
import cn.orvelle.desktop.Transcript;
import java.util.List;

/** The view of a long press on the map: the point, what lies around it, and the trip there. */
public final class MapLongClick {
    private final UIFragment fragment;

    public String aroundInfo = "";
    /** The long-pressed point, named; none before a long press. */
    private City pressed;

    MapLongClick(UIFragment fragment) {
        this.fragment = fragment;
    }

    public void setAroundInfo(String text) {
        Transcript.call(text);
        synchronized (this) {
            aroundInfo = text;
        }
        fragment.repaint();
    }

    /** On the UI thread: asks the library what lies around the point, within what the map shows. */
    void pressAt(double latitude, double longitude, MapProjection camera) {
        City place = UIFragment.cityAt(latitude, longitude);
        synchronized (this) {
            pressed = place;
            aroundInfo = "";
        }
        double[] region = camera.visibleRegion();
        double[] values = {latitude, longitude, region[0], region[0] + region[2], region[1], region[1] + region[3]};
        fragment.nativeSetMarkerAroundInfo(values, place.cityName(), place.provinceName());
        fragment.repaint();
    }

    /** On the UI thread: the trip from where the map stands to the long-pressed point, once the player agrees. */
    void travel() {
        City to = pressedCity();
        if (to == null) {
            fragment.getNormal().toast("長按地圖，選一個地點");
            return;
        }
        int cost = fragment.nativeGetTransferCost(fragment.currentCity(), to);
        String price = cost < 0 ? "1張機票" : cost + "金幣";
        fragment.ask("漫遊到 %s？\n漫遊消耗: %s".formatted(to.address(), price), () -> {
            if (!fragment.nativeCheckTravelCost(cost)) {
                fragment.getNormal().toast("不夠支付漫遊");
                return;
            }
            fragment.nativeToBrowse(to.point().latitude, to.point().longitude, cost);
        });
    }

    synchronized void forget() {
        pressed = null;
        aroundInfo = "";
    }

    synchronized City pressedCity() {
        return pressed;
    }

    synchronized void addSpot(List<MapScene.Spot> spots) {
        if (pressed == null) return;
        String label = aroundInfo.isEmpty() ? pressed.address() : pressed.address() + "\n" + aroundInfo;
        spots.add(new MapScene.Spot(
                MapScene.Kind.PRESSED, "", pressed.point().latitude, pressed.point().longitude, label, 0));
    }
}
