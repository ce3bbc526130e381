package tour.chapters;

import java.util.List;

/** Messages, mail and notices arrive, the chat history outlasts a restart, and an achievement is claimed. */
public final class SocialChapter extends Playing {
    private static final int NOTICE = 1;
    private static final int PRIVATE_MESSAGE = 3;
    private static final int MAIL = 20;
    private static final String REED = "Inbox/Chat_9001";
    private static final String EGRET = "Inbox/Chat_9002";
    private static final String GOLD = "qm.UserManager:getInstance():user():getReputation(3)";
    private static final String ACHIEVEMENTS = "qm.AchievementManager:getInstance()";

    @Override
    protected List<Runnable> launches() {
        return List.of(this::hearFromFriends, this::comeBack, this::claimAnAchievement);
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

    private void claimAnAchievement() {
        startAsAdvanced();
        expect("the achievements to have come with the rest", holds(ACHIEVEMENTS + ":isReady()"));
        expectEqual("rewards waiting", number(ACHIEVEMENTS + ":canAcceptReward()"), 1.0);
        double gold = number(GOLD);
        run(ACHIEVEMENTS + """
                :recieveAchievement('1001', function(rewards, message)
                    claimed = #rewards:rewards()
                end)""");
        waitForLua("claimed ~= nil");
        expectEqual("the rewards", number("claimed"), 1.0);
        expectEqual("the gold", number(GOLD), gold + 5000);
        expect("the next of the chain to take its place",
                holds(ACHIEVEMENTS + ":getAchievement('1001') == nil and " + ACHIEVEMENTS + ":getAchievement('1002')"));
        expectEqual("rewards waiting", number(ACHIEVEMENTS + ":canAcceptReward()"), 0.0);
    }

    private void write(String id, String name, String text) {
        server().push(PRIVATE_MESSAGE, """
                {"msg": "%s", "time": 1772706030, "sender": {"id": "%s", "name": "%s"}}""".formatted(text, id, name));
    }
}
