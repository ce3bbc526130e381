package cn.orvelle.sdk;

/** What the library's adapter for the channel Zeph needs. */
public final class ZephSdk {
    private static final ZephSdk INSTANCE = new ZephSdk();

    private ZephSdk() {}

    public static ZephSdk getInstance() {
        return INSTANCE;
    }
}
