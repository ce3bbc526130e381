package cn.orvelle.app;

import cn.orvelle.desktop.Transcript;
import java.util.ArrayList;
import java.util.List;

/** The mission bubble's lines. For now it keeps them and draws nothing. */
public final class MissionQiPaoView {
    public final List<String> lines = new ArrayList<>();

    public synchronized void addTextViewByHandler(String title) {
        Transcript.call(title);
        lines.add(title);
    }

    public synchronized void addTextViewByHandler(String title, String distance) {
        Transcript.call(title, distance);
        lines.add(title + " " + distance);
    }
}
