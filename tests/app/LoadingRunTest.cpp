/*
 * Plays the way from the login screen to the home screen against the sandbox server and checks the
 * loading steps in between, then the upload of run logs. A test prepares the server's replies
 * first, drives the screens next, and reads the recorded requests, preferences, files and log
 * last. The recorded requests and the log pile up within a test, so they are cleared wherever only
 * the later ones count.
 */
#include "app/AppTest.h"
#include "app/ResourcePacks.h"
#include "core/loading/LoadingTask.h"
#include "core/tables/DataManager.h"
#include "engine/io/Files.h"
#include "net/updates/AssetManager.h"

namespace Testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class LoadingRunTest : public AppTest {
protected:
    static std::string resourceTag() { return preferences().getSharedString(AssetManager::kResourceVersionKey); }

    /// Runs that step alone, and answers each status that it showed.
    std::vector<std::string> statusesOfPackStep() {
        const Retained<LoadingTask> step = LoadingTask::create(updateResourcePacks);
        std::vector<std::string> statuses;
        step->start();
        // The status is cleared after each look, so a text is noted again only if the step sets it
        // again. One that is overwritten between two looks is never seen, which is why callers
        // can't expect a full list.
        EXPECT_TRUE(waitUntil([&] {
            runFrames();
            if (!step->status().empty()) statuses.push_back(step->status());
            step->setStatus("");
            return step->isFinished();
        }));
        EXPECT_FALSE(step->isFailed());
        return statuses;
    }
};

TEST_F(LoadingRunTest, ANewPlayerPassesEveryStepInOrder) {
    launch();
    logIn("newcomer");
    tapAndSettle(kStart);
    tap("Trainer_2");
    tap("Starter_1003");
    // Drops the login's own requests, so that the list below begins with "user/create".
    server_.forgetArrivals();
    ObserverListener listener;
    std::vector<std::string> progress;
    // Registered before the role is created, or the first value, "10", would be missed.
    ObserverManager::addObserverString("LoadingProgress", &listener, [&](auto& text) { progress.push_back(text); });
    createRole();

    std::vector<std::string> paths;
    for (const Sandbox::Request& request : server_.requests()) paths.push_back(request.path);
    // The socket opens on a thread of its own, in no fixed order with the rest.
    std::erase(paths, "socket");
    EXPECT_THAT(paths, ElementsAre("user/create", "config/checkUpdateCDN", "updateresource", "user/init",
                                   "user/otherInfo", "user/energyCD"));
    // The whole sequence is compared, so the second "100" has to be posted too.
    EXPECT_THAT(progress, ElementsAre("10", "30", "45", "55", "100", "100"));
    // The two taps above come back here: Trainer_2 as sex 2, Starter_1003 as pid 1003.
    EXPECT_EQ(currentUser()->info()->sex(), 2);
    EXPECT_EQ(sent("user/create").parameter("pid"), "1003");
    EXPECT_EQ(preferences().getString("choujiang"), "5");
    EXPECT_EQ(preferences().getSharedString("FirstOpen"), "false");
    EXPECT_TRUE(scene()->getChildByName("keepNode_Home_Notification"));
}

TEST_F(LoadingRunTest, WhatTheGameCanDoWithoutDoesNotStopTheRun) {
    // Each of these is refused once, and playToHome must still arrive.
    for (const char* path : {"config/checkUpdateCDN", "updateresource", "user/otherInfo", "user/energyCD"}) {
        refuseNext(path, 7, "不行");
    }
    writeModule("gui.ui.home.Notification", "error('broken')");
    playToHome();
    EXPECT_TRUE(hasLogged("[Error] Update Asset Failed"));
    EXPECT_TRUE(hasLogged("[Error][UpdateAssetScene::checkUpdate] 不行"));
    EXPECT_TRUE(hasLogged("[Error] user/otherInfo 數據讀取失敗"));
    // Shows that the broken module really ran; otherwise reaching home would say nothing about it.
    EXPECT_NE(takeScriptErrors(), "");
}

TEST_F(LoadingRunTest, ADownloadedScriptTakesThePlaceOfThePackagedOne) {
    // The pack brings its own Home.lua, which opens a panel named NewHome. Seeing that name proves
    // that the downloaded script was the one loaded.
    server_.publishPack("tw_9",
                        {{"Resources/gui/ui/home/Home.lua", R"(return require("gui.share.GenericPanel")("NewHome"))"}});
    launch();
    logIn("advanced");
    tap(kStart);
    // Packs are unpacked on a thread, which game time does not wait for.
    EXPECT_TRUE(waitUntil([this] {
        runFrames();
        return isShown("NewHome");
    }));
    EXPECT_EQ(resourceTag(), "tw_9");
}

TEST_F(LoadingRunTest, ThePacksAreCountedByTheirAnnouncedSizesAndAFailureKeepsTheOldTag) {
    const std::string first = server_.publishPack("a", {{"a.txt", "a"}});
    const std::string second = server_.publishPack("b", {{"b.txt", "b"}});
    // The sizes in "info" are made up and far larger than the tiny packs: 999400 + 500600 =
    // 1500000, shown as 1.50M, and 999K once the first pack is in. A count of the bytes that
    // really arrived could not give these texts.
    const auto announce = [&](const std::string& last, const char* tag) {
        answerNext("updateresource", formatText(R"({"resource": ["%s", "%s"], "info": [["", 999400], ["", 500600]],
                                                    "tag": "%s"})",
                                                first, last, tag));
    };
    announce(second, "b");
    const auto statuses = statusesOfPackStep();
    // Texts in between may be missed, so only the last one is required.
    EXPECT_THAT(statuses,
                ::testing::IsSubsetOf({"正在下載更新0K/1.50M", "正在下載更新999K/1.50M", "正在下載更新1.50M/1.50M"}));
    EXPECT_THAT(statuses, ::testing::Contains("正在下載更新1.50M/1.50M"));
    EXPECT_EQ(resourceTag(), "b");

    // The second pack does not exist. The step still ends unfailed, as the helper checks, but a
    // toast appears and the tag stays "b" instead of becoming "c".
    announce(server_.url() + "/files/none.zip", "c");
    statusesOfPackStep();
    EXPECT_NE(toast(), "");
    EXPECT_EQ(resourceTag(), "b");
}

TEST_F(LoadingRunTest, TheLastRunsLogIsSentOnceUnlessTheServiceForbidsIt) {
    const std::string path = DataManager::getInstance()->cachePath() + "/20260304_213000.txt";
    ASSERT_TRUE(Files::write(path, "昨天 a=1&b=2\n"));
    preferences().setSharedString("LogToUpload", "20260304_213000.txt");
    preferences().setSharedString("[Config]AllowUploadLog", "false");
    app().uploadLog();
    awaitReplies();
    EXPECT_THAT(server_.requests(), IsEmpty());

    // The file and its key were set up only once, so this half works only if the forbidden upload
    // left both alone.
    preferences().setSharedString("[Config]AllowUploadLog", "true");
    refuseNext("saveAppLog", 7, "不行");
    app().uploadLog();
    awaitReplies();
    // The text holds "=" and "&", so it arrives whole only if it is encoded as a parameter.
    // Although the service refused it, the file and the key are gone afterwards: there is no
    // second attempt.
    EXPECT_EQ(sent("saveAppLog").parameter("data"), "昨天 a=1&b=2\n");
    EXPECT_FALSE(Files::exists(path));
    EXPECT_EQ(preferences().getSharedString("LogToUpload"), "");
}

TEST_F(LoadingRunTest, ALoginSendsTheLogBeforeItButNoFileOutsideTheCache) {
    playToHome();
    const std::string cache = DataManager::getInstance()->cachePath();
    const std::string firstLog = cache + "/" + preferences().getSharedString("lastLogFile");
    // Log names go down to the second, so this keeps the next period's file from getting the same
    // name.
    runFor(1);
    tapAndSettle("Button_Logout");
    // Read now, because the login that sends the file also deletes it.
    const std::string firstText = contentOf(firstLog);
    ASSERT_NE(firstText, "");
    logIn("advanced");
    tapAndSettle(kStart);
    awaitReplies();
    EXPECT_EQ(sent("saveAppLog").parameter("data"), firstText);
    EXPECT_FALSE(Files::exists(firstLog));
    EXPECT_EQ(preferences().getSharedString("LogToUpload"), "");

    // Two folders above the cache, which is where the name set below leads when it is joined to
    // the cache path.
    const std::string victim = cache + "/../../victim.txt";
    ASSERT_TRUE(Files::write(victim, "someone else's\n"));
    // As a script or a resource pack may set it: the next period's file passes it on as the one to upload.
    preferences().setSharedString("lastLogFile", "../../victim.txt");
    runFor(1);
    tapAndSettle("Button_Logout");
    // The first login's upload and messages must go, or the checks below would find them.
    server_.forgetArrivals();
    clearLog();
    logIn("advanced");
    tapAndSettle(kStart);
    awaitReplies();
    EXPECT_THAT(server_.requests("saveAppLog"), IsEmpty());
    // The file must be neither sent nor deleted, while the name itself is cleared from the key.
    EXPECT_EQ(contentOf(victim), "someone else's\n");
    EXPECT_TRUE(hasLogged("[Warning][AppController::uploadLog] The log to upload is not named as a run log, dropped."));
    EXPECT_EQ(preferences().getSharedString("LogToUpload"), "");
}

}  // namespace
}  // namespace Testing
