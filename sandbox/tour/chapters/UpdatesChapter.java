package tour.chapters;

import java.io.File;
import java.util.List;

/** Newer tables, a newer resource pack and a newer app reach the device. No player's data is needed for any of it. */
public final class UpdatesChapter extends Playing {
    private static final String START = "Button_DengLuYouXi";
    private static final String CONFIG_ARCHIVE = "files/config-colors-2.zip";
    private static final String PACK = "files/pack-1.zip";
    private static final String APP = "files/app-2.7.0.apk";
    private static final int APP_BYTES = 10_000_000;
    private static final int BYTES_BEFORE_THE_CUT = 3_000_000;

    @Override
    protected List<Runnable> launches() {
        return List.of(this::fetchContent, this::fetchNothing, this::resumeTheApp, this::refuseADamagedApp);
    }

    private void fetchContent() {
        server().tell("publishConfig", """
                "name": "colors", "version": "2",
                "files": {"color.json": [{"id": 1, "colorvalue": "#f6c84c", "colorrgb": [246, 200, 76]}]}""");
        server().tell("publishPack", """
                "tag": "autumn", "files": {"Resources/gui/ui/sample/Season.lua": "return '秋天來了'"}""");
        loadUpToThePlayer();
        snapshot("loading");
        expectContent();
    }

    private void fetchNothing() {
        loadUpToThePlayer();
        expectEqual("the checks of the tables", server().requests("config/checkUpdateCDN").size(), 2);
        expectContent();
    }

    private void resumeTheApp() {
        publishApp("\"version\": \"2.7.0\"");
        server().tell("cutNextDownload", "\"bytes\": " + BYTES_BEFORE_THE_CUT);
        launchWithAccountPanel();
        logIn(ADVANCED);
        tap(START);
        expectText("UpdateAppDialog/Label_Tip", "發現新版本 2.7.0");
        snapshot("new-app");

        tap("UpdateAppDialog/Button_Update");
        waitForToast("下载新版本失败");
        expectEqual("what has arrived", appPackage().length(), (long) BYTES_BEFORE_THE_CUT);
        waitForGone("Toast");

        server().hold(APP);
        acceptUpdate();
        expectText("UpdateProgressDialog/Label_Percent", "正在下載新版本 30%");
        snapshot("downloading");
        server().release(APP);
        waitForCall("installApp(\"" + appPackage() + "\")");
        waitForGone("UpdateProgressDialog");
        seconds(1);
        List<String> transfers = server().requests(APP);
        expectEqual("the transfers", transfers.size(), 2);
        expect("the second to begin at the cut", transfers.get(1).contains("bytes=" + BYTES_BEFORE_THE_CUT + "-"));
        expectEqual("the installations", installations(), 1L);

        acceptUpdate();
        waitUntil("the finished package to be offered again", () -> installations() == 2);
        expect("no dialog to be left waiting", !isShown("UpdateProgressDialog"));
    }

    private void refuseADamagedApp() {
        publishApp("\"version\": \"2.8.0\", \"md5\": \"0123456789abcdef0123456789abcdef\"");
        launchWithAccountPanel();
        logIn(ADVANCED);
        acceptUpdate();
        waitForToast("下载新版本失败");
        snapshot("damaged-app");
        expect("the damaged package to be gone", !appPackage().exists());
        expectEqual("the installations", installations(), 0L);
    }

    /** The updates are the steps of the loading run that come before the player's own data. */
    private void loadUpToThePlayer() {
        launchWithAccountPanel();
        logIn(ADVANCED);
        server().hold("user/init");
        tap(START);
        waitFor("LoadingView/=正在更新用戶信息");
    }

    private void expectContent() {
        expectEqual("the downloads of the tables", server().requests(CONFIG_ARCHIVE).size(), 1);
        expectEqual("the downloads of the pack", server().requests(PACK).size(), 1);
        expectEqual("the new colour", lua("qm.DataManager_Lua:getColorModel(1):hexValue()"), "#f6c84c");
        expectEqual("the new script's text", lua("require('gui.ui.sample.Season')"), "秋天來了");
    }

    private void publishApp(String members) {
        server().tell("publishApp", members + ", \"forced\": true, \"size\": " + APP_BYTES);
    }

    private void acceptUpdate() {
        tap(START);
        tap("UpdateAppDialog/Button_Update");
    }

    private File appPackage() {
        return new File(lua("qm.UpdateAppManager:getInstance():getTmpFileName()"));
    }

    private long installations() {
        return lines().stream().filter(line -> line.contains("installApp(")).count();
    }
}
