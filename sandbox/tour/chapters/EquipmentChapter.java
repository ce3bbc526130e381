package tour.chapters;

import java.util.Arrays;
import java.util.List;

/**
 * Equipment is raised on the equipment screen, opened from home. A trainer below the advance's level finds its tab
 * locked. On the screen opened at the refine view the claw of the first position is refined, and keeps its stats until
 * the result is saved; it is upgraded after a refusal of the server, and advanced. The wooden claw that the third pet
 * wears then replaces it, so that the two change places, as the third pet's tile shows.
 */
public final class EquipmentChapter extends Playing {
    private static final String PANEL = SCREEN_FRAME;
    private static final String CACHE = "qm.EquipmentCache:getInstance()";
    private static final String WEALTH = "qm.UserManager:getInstance():user():wealth()";

    private static final String TABS = "Widget_DiBan/";
    private static final String BACK = TABS + "Button_FanHui";
    private static final String INFORMATION = "gui.ui.equipment.XiangQing";
    private static final String REFINE = "gui.ui.equipment.XiLianNew/";
    private static final String UPGRADE = "gui.ui.equipment.QiangHua/";
    private static final String ADVANCE = "gui.ui.equipment.JinJie/";
    /** A script's toast, which the journal does not see. */
    private static final String SCRIPT_TOAST = "Toast/";
    private static final String POWER = "Widget_LieBiao/BitmapLabel_ZhanDouLi";
    /** The slot of the claws, type 1, whose change button opens the popup. */
    private static final String CLAW_SLOT = "Widget_LieBiao/Button_ZhuangBei_0";
    private static final String POPUP = "ZhuangBei_GengHuanZhuangBei";
    /** The popup's grid, whose cells hold a row each. */
    private static final String ROWS = POPUP + "/ScrollView_List";
    private static final String SECOND_ROW = ROWS + "/#2/#1/";
    /** The tile of the pet at the third position. */
    private static final String THIRD_PET = "Widget_LieBiao/Button_WeiZhi_2/Panel_JingLing";

    /**
     * The silver claw of the first position, at level 10 and stair 1, the wooden claw of the third, and their places in
     * the list that the server keeps.
     */
    private static final String CLAW = "e1";
    private static final int CLAW_RECORD = 0;
    private static final String WOODEN_CLAW = "e4";
    private static final int WOODEN_CLAW_RECORD = 3;
    private static final int THIRD = 3;
    /** The claw that nobody wears. */
    private static final String GOLDEN_CLAW = "e5";

    /** Below the advance tab's level, 5, and above the upgrade tab's, 2. */
    private static final int LOW_LEVEL = 4;
    private static final String LOCKED = "該功能將在5級後解鎖！";

    /** A refining for gold costs 500, and gets halfway to the most of stair 1: 100 hp, 20 attack and 20 defence. */
    private static final int REFINE_PRICE = 500;
    private static final int REFINED_HP = 50;
    private static final int REFINED_ATTACK = 10;
    /** A level from 10 costs 1000 gold; stair 2 costs 2000 gold and two of the stones. */
    private static final int UPGRADE_PRICE = 1000;
    private static final int ADVANCE_PRICE = 2000;
    private static final String STONE = "302001";
    private static final int ADVANCE_STONES = 2;

    @Override
    protected List<Runnable> launches() {
        return List.of(this::findTheAdvanceLocked, () -> {
            startAsAdvanced();
            refine();
            upgrade();
            advance();
            replace();
            showTheThirdPosition();
            leave();
        });
    }

    /** The advance tab is dimmed below its level, and a tap names the level and keeps the view. */
    private void findTheAdvanceLocked() {
        int level = Integer.parseInt(server().read(ADVANCED, "user.level").trim());
        server().editPlayer(ADVANCED, "{\"user\": {\"level\": %d}}".formatted(LOW_LEVEL));
        startAsAdvanced();
        jump(601);
        waitFor(INFORMATION);
        seconds(1);
        expect("the advance tab to be dimmed", !holds(PANEL + ":panelDiBan():buttonJinJie():isBright()"));
        expect("the upgrade tab to be bright", holds(PANEL + ":panelDiBan():buttonQiangHua():isBright()"));
        tap(TABS + "Button_JinJie");
        waitForToast(LOCKED);
        seconds(0.3);
        snapshot("locked");
        expectEqual("the view", number(PANEL + ":currentView()"), 1.0);
        expect("the information body to stay", isShown(INFORMATION));
        tap(BACK);
        waitForHome();
        server().editPlayer(ADVANCED, "{\"user\": {\"level\": %d}}".formatted(level));
    }

    /** Opened by the jump to the refine view, the screen shows the first position's claw. */
    private void refine() {
        jump(604);
        waitFor(REFINE + "Button_XiLian");
        seconds(1);
        expectEqual("the view", number(PANEL + ":currentView()"), 4.0);
        expectEqual("the piece shown", lua(PANEL + ":currentEquipment():id()"), CLAW);
        snapshot("refine");
        expectEqual("the silver claw's record on the server", serverPiece(CLAW_RECORD, "id"), "\"" + CLAW + "\"");
        expectEqual("the wooden claw's record on the server", serverPiece(WOODEN_CLAW_RECORD, "id"),
                "\"" + WOODEN_CLAW + "\"");
        // There is nothing to keep yet.
        tap(REFINE + "Button_BaoCun");
        seconds(1);
        expect("nothing to be kept before a refining", server().requests("equipment/trainsave").isEmpty());
        double hp = stat(CLAW, "hp");
        double attack = stat(CLAW, "attack");
        int gold = gold();

        tap(REFINE + "Button_XiLian");
        waitForRequest("equipment/train");
        String sent = server().requests("equipment/train").get(0);
        expect("the claw to be refined for gold", sent.contains("\teid=" + CLAW) && sent.contains("\ttype=1"));
        waitForLua(piece(CLAW) + ":tempXiLian() ~= nil");
        seconds(0.5);
        snapshot("refined");
        expectEqual("the hp before saving", stat(CLAW, "hp"), hp);
        expectEqual("the attack before saving", stat(CLAW, "attack"), attack);
        expectEqual("the result proposed", number(piece(CLAW) + ":tempXiLian():attack()"), (double) REFINED_ATTACK);
        expectEqual("the stats that the server proposes", serverPiece(CLAW_RECORD, "tmpXiLian.att"),
                "" + REFINED_ATTACK);
        expectEqual("the stats that the server keeps", serverPiece(CLAW_RECORD, "xiLian.att"), "null");
        expectEqual("the gold", gold(), gold - REFINE_PRICE);
        expectEqual("the gold that the server keeps", serverGold(), gold - REFINE_PRICE);

        tap(REFINE + "Button_BaoCun");
        waitForRequest("equipment/trainsave");
        waitForLua(piece(CLAW) + ":tempXiLian() == nil");
        seconds(1);
        snapshot("refine-kept");
        expectEqual("the hp after saving", stat(CLAW, "hp"), hp + REFINED_HP);
        expectEqual("the attack after saving", stat(CLAW, "attack"), attack + REFINED_ATTACK);
        expectEqual("the stats that the server keeps", serverPiece(CLAW_RECORD, "xiLian.att"), "" + REFINED_ATTACK);
        expectEqual("the proposal that the server keeps", serverPiece(CLAW_RECORD, "tmpXiLian"), "null");
        expectPowerShown();
    }

    /** A refusal changes nothing; the next tap raises the claw a level, and the fighting power rolls up to it. */
    private void upgrade() {
        tap(TABS + "Button_QiangHua");
        waitFor(UPGRADE + "Button_QiangHua");
        seconds(0.5);
        expectEqual("the piece shown", lua(PANEL + ":currentEquipment():id()"), CLAW);
        int level = (int) number(piece(CLAW) + ":level()");
        int gold = serverGold();
        double power = number(PANEL + ":fightingPowerShown()");

        // The piece's request reports a refusal without the server's words; the body says that it failed.
        server().refuseNext("equipment/upgrade", 7, "金幣不足");
        tap(UPGRADE + "Button_QiangHua");
        waitFor(SCRIPT_TOAST + "=強化失敗");
        seconds(0.5);
        snapshot("upgrade-refused");
        expectEqual("the level after a refusal", (int) number(piece(CLAW) + ":level()"), level);
        expectEqual("the level that the server keeps", serverPiece(CLAW_RECORD, "clevel"), "" + level);

        tap(UPGRADE + "Button_QiangHua");
        waitForRequest("equipment/upgrade");
        waitForRequest("equipment/upgrade");
        List<String> sent = server().requests("equipment/upgrade");
        expect("the claw to be asked for twice",
                sent.size() == 2 && sent.stream().allMatch(line -> line.contains("\teid=" + CLAW)));
        waitUntil("the claw to level", () -> number(piece(CLAW) + ":level()") == level + 1);
        seconds(2);
        snapshot("upgraded");
        expectEqual("the level that the server keeps", serverPiece(CLAW_RECORD, "clevel"), "" + (level + 1));
        expectEqual("the gold that the server keeps", serverGold(), gold - UPGRADE_PRICE);
        expect("the fighting power to rise", number(PANEL + ":fightingPowerShown()") > power);
        expectPowerShown();
        expectText(UPGRADE + "Label_QiangHuaDengJi", "等級 " + (level + 1));
    }

    private void advance() {
        tap(TABS + "Button_JinJie");
        waitFor(ADVANCE + "Button_JinJie");
        seconds(0.5);
        snapshot("advance");
        int stair = (int) number(piece(CLAW) + ":stair()");
        int stones = (int) number(ITEMS + ":getItemCount('" + STONE + "')");
        int gold = serverGold();

        tap(ADVANCE + "Button_JinJie");
        waitForRequest("equipment/advance");
        expect("the claw to be advanced", server().requests("equipment/advance").get(0).contains("\teid=" + CLAW));
        waitUntil("the claw to advance", () -> number(piece(CLAW) + ":stair()") == stair + 1);
        seconds(2);
        snapshot("advanced");
        expectEqual("the stair that the server keeps", serverPiece(CLAW_RECORD, "stair"), "" + (stair + 1));
        expectEqual("the stones that the server keeps", serverCount(STONE), stones - ADVANCE_STONES);
        expectEqual("the gold that the server keeps", serverGold(), gold - ADVANCE_PRICE);
        expectText(ADVANCE + "Label_JieShu", (stair + 1) + " 階");
        expectPowerShown();
    }

    /**
     * The popup offers the claws that the first pet does not wear: the gold one that nobody wears, then the wooden one
     * of the third pet, which takes the slot and sends the silver claw to the third position.
     */
    private void replace() {
        tap(CLAW_SLOT + "/Button_GengHuan");
        waitFor(SECOND_ROW + "Button_GengHuan");
        seconds(1);
        snapshot("candidates");
        expectEqual("the candidates", lua("""
                (function()
                    local names = {}
                    for _, cell in ipairs(tour.find('%s'):children()) do
                        names[#names + 1] = cell:children()[1]:getChildByName('Label_MingZi'):text()
                    end
                    return table.concat(names, ' ')
                end)()""".formatted(ROWS)), names(GOLDEN_CLAW, WOODEN_CLAW));
        expectText(SECOND_ROW + "Label_ZhuangBeiWeiZhi",
                "裝備于" + lua(BAG + ":getByPosition(" + THIRD + "):race():chineseName()"));

        tap(SECOND_ROW + "Button_GengHuan");
        waitForRequest("equipment/positionChange");
        String sent = server().requests("equipment/positionChange").get(0);
        expect("both claws in the upload", sent.contains("[\"" + CLAW + "\"," + THIRD + "]")
                && sent.contains("[\"" + WOODEN_CLAW + "\",1]"));
        waitForGone(POPUP);
        seconds(1);
        snapshot("replaced");
        expectEqual("the silver claw's place on the server", serverPiece(CLAW_RECORD, "fightPosition"), "" + THIRD);
        expectEqual("the wooden claw's place on the server", serverPiece(WOODEN_CLAW_RECORD, "fightPosition"), "1");
        expectEqual("the silver claw's place", number(piece(CLAW) + ":position()"), (double) THIRD);
        expectEqual("the wooden claw's place", number(piece(WOODEN_CLAW) + ":position()"), 1.0);
        expectEqual("the piece shown", lua(PANEL + ":currentEquipment():id()"), WOODEN_CLAW);
        expectEqual("the claw slot", lua("tour.find('" + CLAW_SLOT + "'):userData():id()"), WOODEN_CLAW);
        expectPowerShown();
    }

    /** The third pet's tile shows its position, where the silver claw now is. */
    private void showTheThirdPosition() {
        tap(THIRD_PET);
        seconds(1);
        expectEqual("the position shown", number(PANEL + ":currentPosition()"), (double) THIRD);
        expectEqual("the pet shown", lua(PANEL + ":petSprite():model():id()"),
                lua(BAG + ":getByPosition(" + THIRD + "):id()"));
        expectEqual("the piece shown", lua(PANEL + ":currentEquipment():id()"), CLAW);
        expectEqual("the claw slot", lua("tour.find('" + CLAW_SLOT + "'):userData():id()"), CLAW);
        expectText(ADVANCE + "Label_MingZi", lua(piece(CLAW) + ":name()"));
        expectPowerShown();
        snapshot("third-position");
    }

    private void leave() {
        tap(BACK);
        waitForGone(BACK);
        waitForHome();
        snapshot("home");
    }

    /** The fighting power has rolled to that of the pet shown. */
    private void expectPowerShown() {
        String pet = BAG + ":getByPosition(" + PANEL + ":currentPosition())";
        waitUntil("the fighting power to roll", () -> textOf(POWER).equals(lua(pet + ":getFinalFightingPower()")));
    }

    /** The pieces' names, one after the other. */
    private String names(String... ids) {
        return String.join(" ", Arrays.stream(ids).map(id -> lua(piece(id) + ":name()")).toList());
    }

    private static String piece(String id) {
        return CACHE + ":getById('" + id + "')";
    }

    private double stat(String id, String name) {
        return number(piece(id) + ":property():" + name + "()");
    }

    /** A member of a piece as the server keeps it, in JSON. */
    private String serverPiece(int record, String member) {
        return server().read(ADVANCED, "equipments[%d].%s".formatted(record, member)).trim();
    }

    private int gold() {
        return (int) number(WEALTH + ":gold()");
    }

    private int serverGold() {
        return Integer.parseInt(server().read(ADVANCED, "user.gold").trim());
    }

    /** What the server keeps of an item, 0 when none. */
    private int serverCount(String item) {
        String kept = server().read(ADVANCED, "item." + item).trim();
        return kept.equals("null") ? 0 : Integer.parseInt(kept);
    }
}
