#include "core/config/Config.h"
#include "core/config/Deployment.h"
#include "core/script/LuaManager.h"
#include "core/tables/ColorModel.h"
#include "core/tables/FontModel.h"
#include "core/tables/SettingModel.h"
#include "core/tables/UIInfoModel.h"
#include "engine/io/Files.h"
#include "support/CoreTest.h"

namespace Testing {
namespace {

using SharedModelsTest = CoreTest;

TEST_F(SharedModelsTest, EverySampleTableIsAnArrayOfRowsWithIdsOfTheirOwn) {
    for (const auto& file : std::filesystem::directory_iterator{packageFolder() / "Config"}) {
        if (file.path().extension() != ".json" || file.path().stem() == "md5") continue;
        const Json::Value table = json(contentOf(file));
        EXPECT_TRUE(table.isArray()) << file;

        std::set<std::string> ids;
        for (const JsonView row : JsonView{table}) {
            // The definitions of skills and buffs go by their "pid", the tables of levels by their level.
            const std::string id = row[row.has("id") ? "id" : row.has("pid") ? "pid" : "level"].id();
            EXPECT_TRUE(ids.insert(id).second) << file << " repeats " << id;
        }
    }
}

TEST_F(SharedModelsTest, MissingMembersTakeTheirDefaults) {
    const FontModel* font = FontModel::createWithString("not JSON");
    EXPECT_TRUE(font->isSystemFont());
    EXPECT_EQ(font->fontPath(), Config::Font::cch);

    const ColorModel* color = ColorModel::createWithString(R"({"id": 7.9, "name": 5, "colorrgb": [10, 20]})");
    EXPECT_EQ(std::tuple(color->id(), color->name(), color->r(), color->g(), color->b()),
              std::tuple("7", "", 10, 20, 0));
}

TEST_F(SharedModelsTest, ASettingAnswersItsParametersOrTheReadersDefault) {
    setSetting(1, "[3, [4]]");
    EXPECT_EQ(SettingModel::paramsOf(SettingId{1})[1][0].integer(50), 4);
    EXPECT_EQ(json(SettingModel::find(SettingId{1})->paramsString()), json("[3, [4]]"));
    EXPECT_EQ(SettingModel::paramsOf(SettingId{2})[0].integer(50), 50);
}

TEST_F(SharedModelsTest, AFeatureUnlocksAtExactlyItsLevel) {
    constexpr FeatureId kFeature{504};
    setFeatureLevel(504, 12);
    EXPECT_FALSE(UIInfoModel::isUnlocked(kFeature));

    SignedIn player{"1", 11};
    EXPECT_FALSE(UIInfoModel::isUnlocked(kFeature));
    player.level = 12;
    EXPECT_TRUE(UIInfoModel::isUnlocked(kFeature));
    EXPECT_FALSE(UIInfoModel::isUnlocked(FeatureId{9}));
}

TEST_F(SharedModelsTest, ComingFeaturesAreThoseWithAnIconInTheOrderOfTheirLevels) {
    setRows<UIInfoModel>(R"([{"id": 1, "level": 12, "pic": "a"}, {"id": 2, "level": 10, "pic": "b"},
        {"id": 3, "level": 5, "pic": "c"}, {"id": 4, "level": 11}, {"id": 5, "level": 10, "pic": "d"},
        {"id": 6, "level": 30, "pic": "e"}])");

    std::vector<int> levels;
    for (const UIInfoModel* feature : UIInfoModel::getModelsByLevel(10, 3)) levels.push_back(feature->level());
    EXPECT_THAT(levels, testing::ElementsAre(10, 10, 12));

    setRows<UIInfoModel>("[]");
    EXPECT_TRUE(UIInfoModel::getModelsByLevel(10, 3).empty());
}

TEST_F(SharedModelsTest, TheConstantsFollowTheDeployment) {
    Deployment* deployment = Deployment::getInstance();
    EXPECT_TRUE(deployment->set("services", "http://127.0.0.1:9000"));
    EXPECT_TRUE(deployment->set("isShowLoginPanel", "true"));
    EXPECT_FALSE(deployment->set("isEncryptNetwork", "no"));
    EXPECT_FALSE(deployment->set("misspelt", "true"));

    EXPECT_EQ(Config::Product::UpdateUrl, "http://127.0.0.1:9000");
    EXPECT_TRUE(Config::Function::isShowLoginPanel && Config::Function::isEncryptNetwork);
}

TEST_F(SharedModelsTest, TheRevisionIsWhatTheScriptsLeft) {
    Files::setPackageRoot(folder_ / "package");
    folder_.write("package/gui/share/init.lua", "hasRun = true");
    EXPECT_EQ(Config::Product::Revision(), "00000000");
    LuaManager::getInstance()->engine()->run("assert(hasRun)");
    EXPECT_EQ(log(), "");

    LuaManager::getInstance()->pushString("Config.Product.Revision", "1a2b3c4d");
    EXPECT_EQ(Config::Product::Revision(), "1a2b3c4d");
}

}  // namespace
}  // namespace Testing
