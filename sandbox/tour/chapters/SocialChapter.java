package tour.chapters;

import java.util.List;

/** Messages, mail and notices arrive, the chat history outlasts a restart, and on a panel of activities
 * an achievement is claimed, the boss is fought from the hit points it has left and a draw is made. */
public final class SocialChapter extends Playing {
    private static final int NOTICE = 1;
    private static final int PRIVATE_MESSAGE = 3;
    private static final int MAIL = 20;
    private static final String REED = "Inbox/Chat_9001";
    private static final String EGRET = "Inbox/Chat_9002";
    private static final String GOLD = "qm.UserManager:getInstance():user():getReputation(3)";
    private static final String ACHIEVEMENTS = "qm.AchievementManager:getInstance()";
    private static final String GOLD_DRAW = "qm.DataManager_Lua:getLotteryModel('10001')";
    private static final String ACHIEVEMENT = "Activities/Row_Achievement";
    private static final String BOSS = "Activities/Row_Boss";
    private static final String DRAW = "Activities/Row_Draw";

    @Override
    protected List<Runnable> launches() {
        return List.of(this::hearFromFriends, this::comeBack, this::playActivities);
    }

    private void hearFromFriends() {
        startAsAdvanced();
        waitUntil("the socket to be open", () -> server().tell("openSockets", "").equals("1"));

        server().push(MAIL, """
                {"id": "m3", "type": 2, "from": "羽澤郵局", "info": ["蘆葦", "9"]}""");
        server().push(NOTICE, """
                [1, ["白鷺", "鏡湖鰭"]]""");
        waitFor("=白鷺在湖心遇見了鏡湖鰭！");
        seconds(3.5);
        snapshot("notice");
        waitForGone("Ticker");

        tap("Home/Button_Inbox");
        expectText("Inbox/Mail_m3/Label_Text", "蘆葦送給你9朵花。");
        write("9001", "蘆葦", "今晚去湖邊嗎？");
        write("9002", "白鷺", "It's 100%s true!");
        waitFor(EGRET + "/Image_Unread");
        tap(REED);
        waitForGone(REED + "/Image_Unread");
        snapshot("inbox");
    }

    private void comeBack() {
        startAsAdvanced();
        tap("Home/Button_Inbox");
        expectText(REED + "/Label_Text", "今晚去湖邊嗎？");
        expectText(EGRET + "/Label_Text", "It's 100%s true!");
        expect("the message that was read to stay read", !isShown(REED + "/Image_Unread"));
        expect("the other to be unread", isShown(EGRET + "/Image_Unread"));
        snapshot("after-restart");
    }

    private void playActivities() {
        startAsAdvanced();
        double gold = number(GOLD);
        tap("Home/Button_Activities");
        waitUntil("the boss to be fetched", () -> textOf(BOSS + "/Label_State").endsWith("剩餘 83%"));
        expectText(ACHIEVEMENT + "/Label_State", "掃描地圖10次  12/10");
        snapshot("activities");

        tap(ACHIEVEMENT + "/Button_Act");
        waitUntil("the reward", () -> textOf(ACHIEVEMENT + "/Label_State").startsWith("領到"));
        expectEqual("the gold", number(GOLD), gold + 5000);
        expect("the next of the chain to take its place",
                holds(ACHIEVEMENTS + ":getAchievement('1001') == nil and " + ACHIEVEMENTS + ":getAchievement('1002')"));
        expectEqual("rewards waiting", number(ACHIEVEMENTS + ":canAcceptReward()"), 0.0);

        tap(BOSS + "/Button_Act");
        waitFor("FightScene");
        seconds(1.5);
        snapshot("boss");
        tap("Button_Speed");
        tap("Button_Auto");
        waitUntil("the end of the fight", 600, () -> isShown("BossResult"));
        waitForRequest("boss/fightEnd");
        snapshot("boss-result");
        tap("BossResult/Button_Leave");
        waitForGone("FightScene");
        waitUntil("the boss to have lost hit points", () -> !textOf(BOSS + "/Label_State").endsWith("剩餘 83%"));
        expect("the boss to be weaker", number("qm.BossManager:getInstance():getBossById(''):hpPercent()") < 83);

        double drawn = number(GOLD_DRAW + ":totalNum()");
        tap(DRAW + "/Button_Act");
        waitUntil("the prize", () -> textOf(DRAW + "/Label_State").contains("得到"));
        expectEqual("the draws", number(GOLD_DRAW + ":totalNum()"), drawn + 1);
        snapshot("after-draw");
    }

    private void write(String id, String name, String text) {
        server().push(PRIVATE_MESSAGE, """
                {"msg": "%s", "time": 1772706030, "sender": {"id": "%s", "name": "%s"}}""".formatted(text, id, name));
    }
}
