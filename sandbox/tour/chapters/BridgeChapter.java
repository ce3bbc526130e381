package tour.chapters;

import cn.orvelle.app.GuideView;
import cn.orvelle.app.MyTextView;
import cn.orvelle.app.TavinActivity;
import cn.orvelle.sdk.GameSDK;
import cn.orvelle.sdk.SDKManager;
import java.util.List;
import java.util.concurrent.atomic.AtomicReference;
import java.util.function.Supplier;

/** Java's side of the app at work, on its own thread: every native method of the activity, its views and the SDK. */
public final class BridgeChapter extends Playing {
    private static final String AWKWARD_TEXT = "é精靈😀";
    private static final String SIGNED_IN = "qm.UserPreferences:getInstance():getSharedString('LoginSDK')";

    private final GameSDK channel = SDKManager.getInstance().channel();

    @Override
    protected List<Runnable> launches() {
        return List.of(() -> {
            launch();
            logInAtTheThirdTry();
            exchangeTexts();
            changeThePicture();
            followTheJavaGuide();
            switchUserAndLogOut();
        });
    }

    private void logInAtTheThirdTry() {
        for (GameSDK.Outcome outcome : List.of(GameSDK.Outcome.FAILURE, GameSDK.Outcome.CANCELLED)) {
            channel.setOutcome(outcome);
            tap(START);
            waitForCall("GameSDK.login(\"guest\", \"1\", \"" + TavinActivity.getActivity().nativeGetURL() + "/anySDKLogin\")");
            expectEqual("signed in", lua(SIGNED_IN), "false");
        }
        channel.setOutcome(GameSDK.Outcome.SUCCESS);
        logInThroughSDK("guest");
        server().editPlayer("111281_guest", "{\"guide\": [\"101-102\"]}");
        createRole();
    }

    private void exchangeTexts() {
        run("""
                qm.ObserverManager:addObserverString("回聲🔔", tour.scene(), function(text)
                    qm.SDKManager:getInstance():postMsg(text, #text .. " bytes")
                end)""");
        TavinActivity activity = TavinActivity.getActivity();
        onUiThread(() -> {
            activity.nativePostMessage("回聲🔔", AWKWARD_TEXT);
            activity.nativeLog(AWKWARD_TEXT);
        });
        waitForCall("postMsg(\"" + AWKWARD_TEXT + "\", \"12 bytes\")");
        waitForLog("debug " + AWKWARD_TEXT);

        expectEqual("a colour", askUi(() -> new MyTextView("綠", "2").toString()), "綠 #5CB85C");
        expectEqual("an unknown colour", askUi(() -> new MyTextView("?", "999").toString()), "? #000000");
    }

    private void changeThePicture() {
        String icon = "qm.UserManager:getInstance():user():info():icon()";
        run("qm.ObserverManager:addObserverString('UserImageChosen', tour.scene(), function(url) chosen = url end)");
        server().refuseNext("user/icon", 1, "請稍後再試");
        onUiThread(() -> TavinActivity.getActivity().nativeUploadHead("refused.png"));
        expectLua("chosen == nil and " + icon + " == ''");

        onUiThread(() -> TavinActivity.getActivity().nativeUploadHead("頭像.png"));
        expectLua("chosen == '頭像.png' and " + icon + " == '頭像.png@!80x80'");
    }

    private void followTheJavaGuide() {
        GuideView view = new GuideView();
        expect("a step to wait for the one before it", !askUi(() -> view.show("502")));
        expectEqual("no step", askUi(view::step), new GuideView.Step(false, 0, 0, 0, List.of()));

        expect("the step to be due", askUi(() -> view.show("103")));
        expectEqual("the step", askUi(view::step),
                new GuideView.Step(true, 1, 50, 12.5, List.of("點一下掃描，", "看看附近有什麼 🔍")));

        onUiThread(view::tellStory);
        expectText("MissionGuidePanel/Label_Speaker", "蘆婆婆");
        snapshot("guide-story");
        tap("MissionGuidePanel");
        expectText("MissionGuidePanel/Label_Dialog", "那我先掃描一下附近！");
        onUiThread(TavinActivity.getActivity()::nativeExitMap);
        waitForGone("MissionGuidePanel");

        onUiThread(view::finish);
        waitForRequest("user/guideFinished");
        expect("the step to be finished", askUi(() -> view.isFinished("103")));
    }

    private void switchUserAndLogOut() {
        channel.setOutcome(GameSDK.Outcome.FAILURE);
        onUiThread(() -> channel.switchUser("nobody"));
        seconds(1);
        expect("a failed switch to change nothing", isShown("Home"));

        channel.setOutcome(GameSDK.Outcome.SUCCESS);
        onUiThread(() -> channel.switchUser("鷺🪶"));
        expectEqual("signed in", lua(SIGNED_IN), "false");
        waitForGone("Home");
        waitForLua("qm.UserPreferences:getInstance():getString('username') == '111281_鷺🪶'");
        expectEqual("signed in", lua(SIGNED_IN), "true");
        expect("the first user's guide to be forgotten", !askUi(() -> new GuideView().isFinished("103")));

        channel.setOutcome(GameSDK.Outcome.CANCELLED);
        run("qm.SDKManager:getInstance():logout()");
        waitForCall("GameSDK.login(\"鷺🪶\"");
        expectEqual("signed in", lua(SIGNED_IN), "false");
    }

    private <T> T askUi(Supplier<T> question) {
        AtomicReference<T> answer = new AtomicReference<>();
        onUiThread(() -> answer.set(question.get()));
        return answer.get();
    }
}
