package cn.orvelle.sdk;

/** A channel's login SDK. It is asked on the UI thread, and may answer on any. */
public abstract class SDKBase {
    abstract void init();

    abstract void login();

    abstract void logout();

    protected final native void nativeLoginSuccess(String sdkUserId);

    protected final native void nativeLoginFail();

    protected final native void nativeLoginCancel();

    protected final native void nativeLogoutSuccess();

    protected final native void nativeSwitchUserSuccess(String sdkUserId);

    protected final native void nativeSwitchUserFail(String message);

    protected final native String nativeGetServerId();

    /** Where the current game server checks a login. */
    protected final native String nativeGetServerUrl();
}
