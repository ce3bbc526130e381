package cn.orvelle.app;

import cn.orvelle.desktop.Transcript;
import java.util.List;

/** The guide's overlay on the Java views. It lives on the UI thread; the transcript shows what a phone would draw. */
public final class GuideView {
    /** The hand stands at a place in percent of the screen. */
    public record Step(boolean isForced, int direction, double percentX, double percentY, List<String> messages) {}

    private String shownId;

    /** Shows the step if the player is due it. */
    public boolean show(String guideId) {
        if (!nativeInitGuideModel(guideId)) return false;
        shownId = guideId;
        Transcript.call(guideId, step());
        return true;
    }

    /** The step that was shown last; all zero before any. */
    public Step step() {
        return new Step(nativeIsForced(), nativeDirection(), nativePercentX(), nativePercentY(), List.of(nativeMessage()));
    }

    /** Has the game's view play the dialogue of the step on show. */
    public void tellStory() {
        if (shownId != null) nativeShowGuide(shownId);
    }

    /** The player has done what the step on show asks. */
    public void finish() {
        if (shownId != null) nativeFinishGuide(shownId);
        shownId = null;
    }

    public boolean isFinished(String guideId) {
        return nativeIsGuideFinished(guideId);
    }

    private native boolean nativeInitGuideModel(String guideId);

    private native boolean nativeIsForced();

    private native int nativeDirection();

    private native double nativePercentX();

    private native double nativePercentY();

    private native String[] nativeMessage();

    private native void nativeFinishGuide(String guideId);

    private native boolean nativeIsGuideFinished(String guideId);

    private native void nativeShowGuide(String storyId);
}
