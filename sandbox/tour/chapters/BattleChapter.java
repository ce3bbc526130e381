package tour.chapters;

import java.util.List;

/** Six against six to the end, with a trainer's skill and a pause; then a battle that is given up. */
public final class BattleChapter extends Playing {
    private static final String GOLD = "qm.UserManager:getInstance():user():getReputation(3)";

    @Override
    protected List<Runnable> launches() {
        return List.of(this::fightTwice);
    }

    private void fightTwice() {
        startAsAdvanced();
        double gold = number(GOLD);
        begin();
        snapshot("entrance");
        for (String step : List.of("blow", "exchange")) {
            seconds(1.15);
            snapshot(step);
        }

        waitUntil("a ready trainer's skill", 300, () -> holds("tour.find('Button_Skill_1'):isEnabled()"));
        seconds(0.9);
        snapshot("skill");
        tap("Button_Skill_1");
        seconds(0.6);
        snapshot("cut-in");
        seconds(3);

        pause();
        snapshot("pause");
        tap("Button_Continue");
        seconds(0.5);
        tap("Button_Speed");
        tap("Button_Auto");
        seconds(8);
        snapshot("substitutes");

        waitUntil("the win panel", 600, () -> isShown("Win"));
        snapshot("win");
        expect("the rewards", number(GOLD) > gold);
        leave();

        begin();
        pause();
        tap("Button_Surrender");
        waitFor("Lose");
        snapshot("surrender");
        leave();
        expectEqual("the reports", server().requests("stage/finish").size(), 2);
    }

    private void begin() {
        run("require('gui.ui.sample.Battle').start()");
        seconds(1.5);
    }

    private void pause() {
        tap("Button_Pause");
        String round = textOf("Label_Round");
        seconds(20);
        expectText("Label_Round", round);
    }

    private void leave() {
        tap("Button_Leave");
        waitForGone("FightScene");
    }
}
