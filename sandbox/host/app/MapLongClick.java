package cn.orvelle.app;

import cn.orvelle.desktop.Transcript;

/** The view of a long press on the map: what lies around the point. For now it keeps its text and draws nothing. */
public final class MapLongClick {
    public String aroundInfo = "";

    public synchronized void setAroundInfo(String text) {
        Transcript.call(text);
        aroundInfo = text;
    }
}
