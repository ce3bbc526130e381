/*
 * Drives the app updater against the sandbox server, from the announced version through the
 * transfer to the install call. The fixture connects itself in its constructor, so a finished
 * package arrives in installApp, while failures and percentages arrive through ObserverManager.
 * Those callbacks write to outcome_ and percents_, and download() waits until outcome_ is filled.
 * The updater has to be told of a release before a download, either through a login reply in
 * announce() or directly with JSON.
 */
#include "net/updates/UpdateAppManager.h"

#include "core/config/Config.h"
#include "core/notifications/ObserverManager.h"
#include "core/seams/Shell.h"
#include "net/NetworkManager.h"
#include "server/Wire.h"
#include "support/NetworkTest.h"

namespace Testing {
namespace {

class UpdateAppManagerTest : public NetworkTest, public Shell, public ObserverListener {
protected:
    static constexpr const char* kPackagePath = "files/app-9.1.apk";

    UpdateAppManagerTest() {
        connect(this);
        ObserverManager::addObserver("DownloadAPP_Failed", this, [this] { outcome_ += "failed"; });
        ObserverManager::addObserverString("DownloadAPP_Progress", this, [this](const std::string& percent) {
            percents_.push_back(std::stoi(percent));
        });
        // Each number takes 10 bytes, so 100,000 of them make exactly 1,000,000. No two blocks are
        // alike, so a resume at the wrong offset changes the content even where the length still
        // fits.
        for (int number = 0; package_.size() < 1'000'000; ++number) package_ += formatText("%09d,", number);
    }
    // Withdraws the pointer given in the constructor, which would otherwise outlive the fixture.
    ~UpdateAppManagerTest() override { connect(nullptr); }

    void installApp(const std::string& path) override {
        // Appends, so that a second result for one transfer gives a joined word that matches no
        // expectation.
        outcome_ += contentOf(path) == package_ ? "installed" : "damaged";
    }

    static UpdateAppManager* updater() { return UpdateAppManager::getInstance(); }
    static std::string file() { return updater()->getTmpFileName(); }

    /// Publishes the release, and hears of it as a login does.
    void announce(Sandbox::AppRelease release) {
        server_.publishApp(std::move(release));
        NetworkManager::getInstance()->get(
            server_.url() + "/login/main/login", {{"username", "advanced"}},
            [](NetworkResponse* reply) { updater()->initNewAppInfoWithJson(reply->data()); });
        // The reply sets the version and address, so a download started before it would use the
        // earlier ones.
        awaitReplies();
    }

    std::string download() {
        updater()->download();
        EXPECT_TRUE(waitUntil([this] { return !outcome_.empty(); }));
        // Empties outcome_, or the next call would return at once with this result. After a
        // timeout the answer is an empty string, which equals none of the expected words.
        return std::exchange(outcome_, {});
    }

    std::string package_;
    std::string outcome_;
    std::vector<int> percents_;
};

TEST_F(UpdateAppManagerTest, OnlyANewerVersionIsAnUpdateAndOnlyOneForcesIt) {
    EXPECT_FALSE(updater()->checkUpdate());
    updater()->initNewAppInfoWithJson(json(R"({"version": "2.6.1", "force_update": 1})"));
    EXPECT_TRUE(updater()->forceUpdate());
    EXPECT_THAT(file(), ::testing::EndsWith("/orvelle-2.6.1.apk"));
    // The parts are compared as numbers: 2.10 is newer than 2.6.1, although it sorts before it as
    // text.
    for (const auto& [installed, isOlder] : {std::pair{"2.6.0", true}, {"2.6.1", false}, {"2.10", false}}) {
        Config::Product::setVersion(installed);
        EXPECT_EQ(updater()->checkUpdate(), isOlder) << installed;
    }
    // Without a version the target falls back to 0.0.0 and does not stay at 2.6.1.
    updater()->initNewAppInfoWithJson(json(R"({"force_update": 2})"));
    EXPECT_FALSE(updater()->forceUpdate());
    EXPECT_EQ(updater()->targetVersion(), "0.0.0");
}

TEST_F(UpdateAppManagerTest, ACutTransferResumesWhereItStopped) {
    std::string digest = Sandbox::Wire::md5(package_);
    // The digest is announced in capitals, and the package must still be accepted.
    std::ranges::transform(digest, digest.begin(), [](char digit) { return std::toupper(digit); });
    announce({.version = "9.1", .package = package_, .md5 = digest});
    server_.cutNextDownload(300'000);
    EXPECT_EQ(download(), "failed");
    EXPECT_TRUE(hasLogged("[showMessage] 下载新版本失败"));

    // Neither error body may be added to the 300,000 bytes already kept, or the last attempt would
    // resume further on and install a damaged package.
    server_.answerNext(kPackagePath, Reply::text("<html>busy</html>", 503));
    EXPECT_EQ(download(), "failed");
    server_.answerNext(kPackagePath, Reply::text("<html>moved</html>", 302));
    EXPECT_EQ(download(), "failed");

    EXPECT_EQ(download(), "installed");
    EXPECT_EQ(sent(kPackagePath).header("Range"), "bytes=300000-");
    EXPECT_EQ(updater()->oldSize(), 300'000);
    // Finds the first percentage that is not below its successor. Finding none means that the
    // progress rose strictly through all four attempts, without starting again at the resume.
    EXPECT_EQ(std::ranges::adjacent_find(percents_, std::greater_equal{}), percents_.end());
    EXPECT_EQ(percents_.back(), 100);

    // The finished package is still there, so it is installed again without a request.
    server_.forgetArrivals();
    EXPECT_EQ(download(), "installed");
    EXPECT_TRUE(server_.requests().empty());
}

TEST_F(UpdateAppManagerTest, APackageThatIsNotWhatWasAnnouncedIsNotInstalled) {
    // A wrong digest, a size one byte below the 1,000,000 served, and an empty package. The second
    // has no digest, so only the size can give it away.
    const Sandbox::AppRelease cases[] = {
        {.version = "9.1", .package = package_, .md5 = Sandbox::Wire::md5("another")},
        {.version = "9.2", .package = package_, .md5 = "", .size = 999'999},
        {.version = "9.3", .package = "", .md5 = ""},
    };
    for (const auto& release : cases) {
        announce(release);
        EXPECT_EQ(download(), "failed") << release.version;
        // Nothing of a refused package stays behind, or a later attempt would resume from it.
        EXPECT_EQ(contentOf(file()).size(), 0U) << release.version;
    }
    // One byte more is announced than the server has, so the transfer ends too short.
    announce({.version = "9.4", .package = package_, .md5 = "", .size = 1'000'001});
    EXPECT_EQ(download(), "failed");
    // Version 9.1 was refused above for its digest; announced again without one, it installs.
    announce({.version = "9.1", .package = package_, .md5 = ""});
    EXPECT_EQ(download(), "installed");
}

TEST_F(UpdateAppManagerTest, TheServerCannotChooseTheFiles) {
    const std::string address = server_.publishApp({.version = "9.1", .package = package_});
    const std::string secret = folder_.write("secret", package_);
    // A version that climbs out of the folder, one with an empty part, and a local file as the
    // address. Size and content are right in each case, so they cannot be the cause of the
    // refusal.
    for (const auto& [version, url] :
         {std::pair{"9/../../x", address}, {"9..1", address}, {"9.1", "file://" + secret}}) {
        updater()->initNewAppInfoWithJson(
            json(formatText(R"({"version": "%s", "cdn": "%s", "package_size": 1000000})", version, url)));
        EXPECT_EQ(download(), "failed") << version;
    }
    EXPECT_TRUE(server_.requests().empty());
}

TEST_F(UpdateAppManagerTest, ARunningTransferIsNotDisturbedByASecondCallOrANewLogin) {
    announce({.version = "9.1", .package = package_});
    // The reply is held back so that the transfer is still running at the second call and at the
    // next login.
    server_.hold(kPackagePath);
    updater()->download();
    updater()->download();
    announce({.version = "9.2", .package = "another"});
    server_.release(kPackagePath);
    // The content of 9.2 would be reported as damaged, so this also shows that the first package
    // was kept.
    EXPECT_EQ(download(), "installed");
    EXPECT_EQ(server_.requests(kPackagePath).size(), 1U);
}

}  // namespace
}  // namespace Testing
