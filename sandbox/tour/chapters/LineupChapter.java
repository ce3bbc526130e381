package tour.chapters;

import java.util.List;

/** A lineup is arranged by hand, with a friend's pet and a new trainer skill, and then fights. */
public final class LineupChapter extends Playing {
    private static final String PANEL = "lineupScene:panelFramework()";
    private static final String LIST = "ListView_JingLingLieBiao/#";
    private static final String FRIENDS = "ListView_Friend/#";

    @Override
    protected List<Runnable> launches() {
        return List.of(this::arrangeAndFight);
    }

    private void arrangeAndFight() {
        startAsAdvanced();
        run("lineupScene = require('gui.ui.sample.Lineup').open()");
        waitUntil("the list to be full", () -> holds(PANEL + ":loadPetCurrentNum() == " + PANEL + ":loadPetNum()"));
        snapshot("opened");

        for (int card = 6; card >= 3; --card) {
            tap("Panel_JingLing_" + card + "/TongYong_JingLingKuang_BuZhen");
            seconds(0.6);
        }
        expectLua(PANEL + ":getPets():size() == 2");
        tap(LIST + "3");
        seconds(0.6);
        tap(LIST + "4");
        seconds(0.6);
        drag("Panel_JingLing_1/TongYong_JingLingKuang_BuZhen", "Panel_JingLing_6");
        seconds(0.6);
        expectLua("lineupScene:getPets():at('5'):id() == 'p1'");
        snapshot("moved");

        tap("Panel_JiNeng_2/Button_JiNeng");
        waitFor("ScrollView_JiNengLieBiao");
        tap("ScrollView_JiNengLieBiao/#2/Button_JiNeng");
        snapshot("picker");
        tap("Button_GuanBi");
        expectLua(PANEL + ":fightingSkills():size() == 3");

        tap("Button_ZhuZhan");
        waitFor(FRIENDS + "2");
        seconds(0.5);
        tap(FRIENDS + "1");
        seconds(0.6);
        expectText("Label_YiXuanZeShu", "1/1");
        tap(FRIENDS + "2");
        waitForToast("已經有助戰精靈！");
        snapshot("friend");
        tap("Button_ZhuZhan");
        seconds(0.5);

        tap("Button_TiaoZhan");
        waitFor("=您的出戰精靈不足6只，是否繼續？");
        seconds(0.5);
        snapshot("asked");
        tap("Button_QueDing");
        waitForRequest("formation/set");
        expect("the gaps to go up as NONE", server().requests("formation/set").get(0)
                .contains("[ \"NONE\", \"p2\", \"p3\", \"p4\", \"NONE\", \"p1\" ]"));
        waitFor("FightScene");
        expectLua("#require('gui.ui.sample.Lineup').friends == 1");
        seconds(1.5);
        snapshot("battle");
    }
}
