#include "net/updates/AssetManager.h"

#include "core/config/Config.h"
#include "core/storage/UserPreferences.h"
#include "engine/base/MainThread.h"
#include "server/Data.h"
#include "server/Wire.h"
#include "support/NetworkTest.h"

namespace Testing {
namespace {

using Sandbox::array;
using ::testing::ElementsAre;

class AssetManagerTest : public NetworkTest {
protected:
    static constexpr const char* kConfigList = "config/checkUpdateCDN";

    static AssetManager* assets() { return AssetManager::getInstance(); }
    static UserPreferences* preferences() { return UserPreferences::getInstance(); }

    AssetManager::DoneCallback tellOutcome() {
        return [this](bool succeeded, const std::string& message) {
            outcome_ = (succeeded ? "ok " : "failed ") + message;
        };
    }

    std::string awaitOutcome() {
        EXPECT_TRUE(waitUntil([this] {
            runFrames(2);
            return !outcome_.empty();
        }));
        return std::exchange(outcome_, {});
    }

    std::string updateConfig() {
        DataManager::getInstance()->updateAssets(tellOutcome(), false);
        return awaitOutcome();
    }

    std::string downloadAssets(const Json::Value& list) {
        assets()->downloadAssets(list, tellOutcome(),
                                 [this](const std::string& address) { unpacked_.push_back(address); });
        return awaitOutcome();
    }

    int archivesInCache() const {
        const auto isArchive = [](const auto& entry) { return entry.path().extension() == ".zip"; };
        return static_cast<int>(
            std::ranges::count_if(std::filesystem::directory_iterator{inLibrary("Cache")}, isArchive));
    }

    std::string outcome_;
    std::vector<std::string> unpacked_;
};

TEST_F(AssetManagerTest, OnlyChangedConfigurationIsFetched) {
    server_.publishConfig("a", "1", {{"setting.json", "[1]"}});
    server_.publishConfig("b", "1", {{"font.json", "[2]"}});
    EXPECT_EQ(updateConfig(), "ok 配置更新成功");
    EXPECT_EQ(sent(kConfigList).parameter("version"), "123");
    EXPECT_EQ(DataManager::getInstance()->readConfigContent("font"), "[2]");
    EXPECT_EQ(preferences()->getSharedString("ConfigVersionTag_a"), "1");
    EXPECT_EQ(updateConfig(), "ok 无需更新");

    server_.publishConfig("a", "2", {{"setting.json", "[3]"}});
    EXPECT_EQ(updateConfig(), "ok 配置更新成功");
    EXPECT_EQ(DataManager::getInstance()->readConfigContent("setting"), "[3]");
    EXPECT_EQ(server_.requests("files/config-b-1.zip").size(), 1U);
    EXPECT_EQ(archivesInCache(), 0);
}

TEST_F(AssetManagerTest, AListThatOffersNothingFetchesNothing) {
    answerNext(kConfigList, R"([{"name": "a", "version": "1", "url": ""}, {"version": "1", "url": "http://x"}, 7])");
    EXPECT_EQ(updateConfig(), "ok 无需更新");
    answerNext(kConfigList, R"({"name": "a"})");
    EXPECT_EQ(updateConfig(), "failed 配置格式出错");
}

TEST_F(AssetManagerTest, ASecondConfigurationUpdateTakesOver) {
    const char* archive = "files/config-a-1.zip";
    server_.publishConfig("a", "1", {{"setting.json", "[1]"}});
    assets()->updateConfig([](bool, const std::string&) { ADD_FAILURE() << "The first call was answered"; });
    EXPECT_EQ(updateConfig(), "ok 配置更新成功");
    EXPECT_EQ(server_.requests(archive).size(), 1U);
}

TEST_F(AssetManagerTest, ABadArchiveFailsAndWritesNothingOutsideItsFolder) {
    const std::string good = Sandbox::Wire::zip({{"setting.json", "[1, 2, 3]"}});
    std::string damaged = good;
    damaged[good.find("1, 2")] = '9';
    const Reply cases[] = {
        Reply::text(good, 500),
        Reply::text("<html>"),
        Reply::text(good.substr(0, good.size() - 30)),
        Reply::text(damaged),
        Reply::text(Sandbox::Wire::zip({{"../escaped", "x"}, {"z/../../../escaped", "x"}})),
        {.body = good, .cutAfter = 20},
    };
    const std::string address = server_.publishConfig("a", "1", {});
    for (const Reply& reply : cases) {
        server_.answerAlways("files/config-a-1.zip", reply);
        EXPECT_EQ(updateConfig(), "failed 压缩文件解压失败");
        EXPECT_EQ(downloadAssets(array({address, address})), "failed 解压文件失败");
    }
    EXPECT_EQ(preferences()->getSharedString("ConfigVersionTag_a"), "");
    EXPECT_FALSE(std::filesystem::exists(inLibrary("escaped")) || std::filesystem::exists(folder_ / "escaped"));
    EXPECT_EQ(archivesInCache(), 0);

    EXPECT_EQ(downloadAssets(array()), "ok ");
    EXPECT_TRUE(unpacked_.empty());
}

TEST_F(AssetManagerTest, AnArchiveThatCannotBeSavedFails) {
    const std::string address = server_.publishConfig("a", "1", {{"setting.json", "[1]"}});
    std::filesystem::remove_all(DataManager::getInstance()->cachePath());
    folder_.write("lib/Cache", "a file in the folder's place");
    EXPECT_EQ(updateConfig(), "failed 更新失败");
    EXPECT_EQ(downloadAssets(array({address})), "failed 更新失败");
}

TEST_F(AssetManagerTest, PacksAreUnpackedInOrderAndEachIsReported) {
    const std::string first = server_.publishPack("1", {{"Resources/a.txt", "old"}, {"Resources/art/b.txt", "b"}});
    const std::string second = server_.publishPack("2", {{"Resources/a.txt", "new"}});
    assets()->downloadAssets(array({first, 7, second}), tellOutcome(),
                             [this](const std::string& address) { unpacked_.push_back(address); });
    assets()->downloadAssets(array({first}), tellOutcome(), nullptr);
    EXPECT_EQ(std::exchange(outcome_, {}), "failed 正在更新");

    // No frame passes until both are unpacked, so both reports wait together.
    ASSERT_TRUE(
        waitUntil([this] { return contentOf(inLibrary("Resources/a.txt")) == "new" && archivesInCache() == 0; }));
    MainThread::drain();
    EXPECT_EQ(awaitOutcome(), "ok ");
    EXPECT_THAT(unpacked_, ElementsAre(first, second));
    EXPECT_EQ(contentOf(inLibrary("Resources/art/b.txt")), "b");
}

TEST_F(AssetManagerTest, ANewAppVersionResetsTheResourceTagOnceAndKeepsTheFiles) {
    Config::Product::setVersion("2.6.0");
    assets()->checkBundleVersion();
    preferences()->setSharedString(AssetManager::kResourceVersionKey, "tw_2.6.0_3");
    const std::string file = folder_.write("lib/Resources/a.txt", "kept");
    assets()->checkBundleVersion();
    EXPECT_EQ(preferences()->getSharedString("Assets_ResourceVersion"), "tw_2.6.0_3");

    Config::Product::setVersion("2.6.1");
    assets()->checkBundleVersion();
    assets()->deleteLibraryDirectory();
    EXPECT_EQ(preferences()->getSharedString("Assets_ResourceVersion"), "tw_2.6.1");
    EXPECT_EQ(preferences()->getSharedString("Assets_BundleVersion"), "2.6.1");
    EXPECT_EQ(contentOf(file), "kept");
}

}  // namespace
}  // namespace Testing
