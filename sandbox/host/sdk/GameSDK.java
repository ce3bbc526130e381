package cn.orvelle.sdk;

import cn.orvelle.desktop.Transcript;

/** The sample channel. Like a store that the phone is already signed in to, it shows no panel and asks no password. */
public final class GameSDK extends SDKBase {
    public enum Outcome { SUCCESS, FAILURE, CANCELLED }

    private volatile String userId = "guest";
    private volatile Outcome outcome = Outcome.SUCCESS;

    GameSDK() {}

    /** Who the logins from now on are for. */
    public void setUser(String id) {
        userId = id;
    }

    /** How the logins and switches from now on end. */
    public void setOutcome(Outcome next) {
        outcome = next;
    }

    /** The player picks another account behind the floating button. */
    public void switchUser(String id) {
        if (outcome != Outcome.SUCCESS) {
            nativeSwitchUserFail("切換賬號失敗");
            return;
        }
        userId = id;
        nativeSwitchUserSuccess(id);
    }

    @Override
    void init() {
        nativeInitLogin();
    }

    @Override
    void login() {
        Transcript.call(userId, nativeGetServerId(), nativeGetServerUrl());
        switch (outcome) {
            case SUCCESS -> nativeLoginSuccess(userId);
            case FAILURE -> nativeLoginFail();
            case CANCELLED -> nativeLoginCancel();
        }
    }

    @Override
    void logout() {
        nativeLogoutSuccess();
    }

    private native void nativeInitLogin();
}
