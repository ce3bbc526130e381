package cn.orvelle.app;

/** A text in one of the colours of the game's table "color". */
public final class MyTextView {
    private final String text;
    private final int[] rgb;

    public MyTextView(String text, String colorId) {
        this.text = text;
        rgb = nativeGetTextColors(colorId);
    }

    /** As in {@code 綠 #5CB85C}. */
    @Override
    public String toString() {
        return "%s #%02X%02X%02X".formatted(text, rgb[0], rgb[1], rgb[2]);
    }

    private native int[] nativeGetTextColors(String colorId);
}
