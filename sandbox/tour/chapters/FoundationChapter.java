package tour.chapters;

import java.io.IOException;
import java.io.UncheckedIOException;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.List;
import tour.Chapter;

/** What every screen stands on: the app's folders, the tables, toasts and dialogs, and the common nodes. */
public final class FoundationChapter extends Chapter {
    private static final String ROUNDS = "qm.DataManager_Lua:getSettingModel(10067):params()[1]";
    private static final String TALENT = "qm.DataManager_Lua:getPetAttributeModel(1):name()";
    private static final String FIRST_CELL_HEIGHT = "tour.find('Cell_1'):toWorld({x = 0, y = 0}).y";

    @Override
    protected List<Runnable> launches() {
        return List.of(this::firstStart, this::secondStart);
    }

    private void firstStart() {
        launch();
        for (String folder : List.of("Config", "Resources", "Cache", "DB")) {
            expect("the folder " + folder, Files.isDirectory(inLibrary(folder)));
        }
        expect("the version file", Files.exists(inLibrary("Config/version.txt")));
        expect("the list of digests", Files.exists(inLibrary("Config/md5.json")));

        showCommonNodes();
        showToast();

        // The last dialog logs out, which purges the talents.
        expectEqual("the packaged talent", lua(TALENT), "沸騰");
        write("Config/petattribute.json", "[{\"id\": 1, \"name\": \"downloaded\"}]");
        answerDialogs();
        expectEqual("the talent after a purge", lua(TALENT), "downloaded");

        expectEqual("the packaged setting", lua(ROUNDS), "50");
        write("Config/setting.json", "[{\"id\": 10067, \"function\": [30]}]");
        expectEqual("the setting of a table that has been read", lua(ROUNDS), "50");
    }

    /** Nothing purges the settings while the app runs. */
    private void secondStart() {
        launch();
        expectEqual("the downloaded setting", lua(ROUNDS), "30");
    }

    private void showCommonNodes() {
        run("tour.scene():addChild(qm.LuaManager:getInstance():loadNodeFromFile('gui.ui.sample.Showcase'), 1000)");
        seconds(0.3);
        snapshot("nodes");

        double atRest = number(FIRST_CELL_HEIGHT);
        drag("Cell_8", 0, 200);
        seconds(2);
        expectEqual("the way to the grid's last row", Math.round(number(FIRST_CELL_HEIGHT) - atRest), 130L);
    }

    private void showToast() {
        run("qm.ServerManager:getInstance():upload('2', function() end)");
        expectText("Label_Toast", "未登录，无法切换服务器");
        snapshot("toast");
        waitForGone("Toast");
    }

    private void answerDialogs() {
        run("""
                local dialog = require("gui.ui.dialogs.ConfirmDialog").create("要放生這隻精靈嗎？")
                dialog:showDetailedInfo("牠會回到羽澤")
                dialog:setLocalZOrder(2000)
                dialog:show()""");
        snapshot("question");
        tap("ConfirmDialog/Button_QuXiao");
        waitForGone("ConfirmDialog");

        run("qm.NetworkManager:getInstance():handleError('', true)");
        expectText("ConfirmDialog/Label_DaWenZi", "網絡數據異常, 請重新登錄");
        snapshot("error");
        tap("ConfirmDialog/Button_QueDing");
        waitForGone("Showcase");
        waitFor("Login");
    }

    private Path inLibrary(String name) {
        return device().privateFolder().resolve(name);
    }

    private void write(String name, String text) {
        try {
            Files.writeString(inLibrary(name), text);
        } catch (IOException failure) {
            throw new UncheckedIOException(failure);
        }
    }
}
