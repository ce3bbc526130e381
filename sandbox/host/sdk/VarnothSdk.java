package cn.orvelle.sdk;

import cn.orvelle.desktop.Transcript;

/** What the library's adapter for the publisher Varnoth needs. */
public final class VarnothSdk {
    private static final VarnothSdk INSTANCE = new VarnothSdk();

    private VarnothSdk() {}

    public static VarnothSdk getInstance() {
        return INSTANCE;
    }

    public void createRoleByHandler(RoleInfo role) {
        Transcript.call(role);
    }

    public void loginRoleByHandler(RoleInfo role) {
        Transcript.call(role);
    }
}
