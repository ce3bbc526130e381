package cn.orvelle.sdk;

import java.util.Map;
import java.util.TreeMap;

/** A player's role, as {@link VarnothSdk} takes it. */
public final class RoleInfo {
    private final Map<String, Object> values = new TreeMap<>();

    public void setServerId(int serverId) {
        values.put("serverId", serverId);
    }

    public void setId(String id) {
        values.put("id", id);
    }

    public void setName(String name) {
        values.put("name", name);
    }

    public void setMoney(int money) {
        values.put("money", money);
    }

    public void setLevel(int level) {
        values.put("level", level);
    }

    public void setSex(int sex) {
        values.put("sex", sex);
    }

    public void setVip(int vip) {
        values.put("vip", vip);
    }

    public void setExperience(int experience) {
        values.put("experience", experience);
    }

    public void setCoin(int coin) {
        values.put("coin", coin);
    }

    @Override
    public String toString() {
        return values.toString();
    }
}
