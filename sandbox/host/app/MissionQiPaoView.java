package cn.orvelle.app;

import cn.orvelle.desktop.Transcript;
import java.util.ArrayList;
import java.util.List;

/** The mission bubble over the player's point: a line for each mission around. */
public final class MissionQiPaoView {
    private final List<String> lines = new ArrayList<>();

    public synchronized void addTextViewByHandler(String title) {
        Transcript.call(title);
        lines.add(title);
    }

    public synchronized void addTextViewByHandler(String title, String distance) {
        Transcript.call(title, distance);
        lines.add(title + " " + distance);
    }

    public synchronized List<String> lines() {
        return List.copyOf(lines);
    }
}
