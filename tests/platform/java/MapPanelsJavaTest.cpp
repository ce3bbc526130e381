// The map's native methods that take cities, points and texts for the panels, in a real virtual machine.

#include "engine/java/Entry.h"
#include "engine/java/Machine.h"
#include "platform/android/MapEntries.h"
#include "platform/android/MapFigures.h"
#include "support/GameTest.h"
#include "support/Tables.h"
#include "support/Tools.h"

namespace Testing {
namespace {

using Java::Ref;

class MapPanelsJavaTest : public GameTest {
protected:
    void SetUp() override {
        standInFor("gui.ui.lbs.Favorite_Save");
        std::string classPath = "-Djava.class.path=" + (buildFolder() / "java/host").string();
        std::array<JavaVMOption, 1> options{{{classPath.data()}}};
        JavaVMInitArgs arguments{JNI_VERSION_1_6, options.size(), options.data(), JNI_FALSE};
        JavaVM* vm = nullptr;
        ASSERT_EQ(JNI_CreateJavaVM(&vm, reinterpret_cast<void**>(&env_), &arguments), JNI_OK);
        Java::Machine::getInstance()->connect(vm);
        // The fragment measures the distances.
        ASSERT_TRUE(Java::Class{"cn/orvelle/app/UIFragment"}.call<Ref>("create", "()Lcn/orvelle/app/UIFragment;"));
    }

    jstring text(const std::string& value) const { return Java::toJava(env_, value); }

    static Ref point(double latitude, double longitude) {
        return Java::Class{"com/google/android/gms/maps/model/LatLng"}.construct("(DD)V", latitude, longitude);
    }

    static Ref city(const std::string& province, double latitude, double longitude) {
        const Ref city = Java::Class{"cn/orvelle/app/City"}.construct("()V");
        city.call("setProvinceName", "(Ljava/lang/String;)V", province);
        city.call("setLocation", "(Lcom/google/android/gms/maps/model/LatLng;)V", point(latitude, longitude));
        return city;
    }

    JNIEnv* env_ = nullptr;
};

TEST_F(MapPanelsJavaTest, TheTravelPanelIsAnsweredFromJavasCitiesAndBuysAtItsPoint) {
    signInAsAdvanced(R"({"user": {"gold": 500}})");
    setSetting(10049, "[[10, 5], [100, 3]]");
    Quillmoor::MapFigures::publish();

    // Without an activity the map measures nothing, so every trip is a short one.
    const jint cost = Java_cn_orvelle_app_UIFragment_nativeGetTransferCost(
        env_, nullptr, Java::toJava(env_, city("疊嶺省", 25, 121)), Java::toJava(env_, city("無名省", 25.05, 121)));
    EXPECT_EQ(cost, 0);
    EXPECT_TRUE(hasLogged("MapView getTransferCost from:疊嶺省, to:無名省")) << "Both cities were read";
    EXPECT_EQ(Java::textOf(env_, Java_cn_orvelle_app_MapViewFlying_nativeGetCostString(env_, nullptr)),
              "漫游消耗: 0金币");

    // A price the player cannot pay, published; the text that prices the trip anew is what the check hears of.
    Quillmoor::MapManager::getInstance()->set_lastCost(600);
    Quillmoor::MapFigures::publish();
    EXPECT_FALSE(Java_cn_orvelle_app_MapViewFlying_nativeCheckBuyTimeCost(env_, nullptr));
    Java_cn_orvelle_app_MapViewFlying_nativeGetCostString(env_, nullptr);
    EXPECT_TRUE(Java_cn_orvelle_app_MapViewFlying_nativeCheckBuyTimeCost(env_, nullptr)) << "Before any frame";

    // Called here on the main thread, the purchase starts at once (from a Java thread it would be posted).
    Java_cn_orvelle_app_MapViewFlying_nativeBuyTime(env_, nullptr, Java::toJava(env_, point(24.5, 120.25)), 30);
    runFrames();
    awaitReplies();
    EXPECT_EQ(std::stod(sent("scan/travel").parameter("lat")), 24.5);
    EXPECT_EQ(std::stod(sent("scan/travel").parameter("lng")), 120.25);
    EXPECT_EQ(sent("scan/travel").parameter("gold"), "30");
}

TEST_F(MapPanelsJavaTest, ThePanelsGetJavasTextsAsTheyWereTyped) {
    Java_cn_orvelle_app_UIFragment_nativeShowUserInfo(env_, nullptr, text("9001'); x('"));
    Java_cn_orvelle_app_UIFragment_nativeShowDaoguan(env_, nullptr, text("d1"));
    Java_cn_orvelle_app_MapViewNormal_nativeShowCollectPanel(env_, nullptr, 25.5, 121.25, text("湖邊 🌊"));
    runFrames();
    EXPECT_EQ(argumentsOfPanel("gui.ui.friend.OtherUserInfo"), "9001'); x(', true, true");
    EXPECT_EQ(argumentsOfPanel("gui.ui.lbs.DaoGuan"), "d1");
    const std::optional<std::string> saving = argumentsOfPanel("gui.ui.lbs.Favorite_Save");
    ASSERT_TRUE(saving);
    EXPECT_TRUE(saving->starts_with("湖邊 🌊, [25.5, 121.25], ")) << *saving;
}

}  // namespace
}  // namespace Testing
