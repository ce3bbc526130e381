// The map's native methods that take texts and objects, called with a real virtual machine's environment.

#include "engine/java/Entry.h"
#include "engine/java/Machine.h"
#include "game/map/MapManager.h"
#include "game/map/tables/AirPortModel.h"
#include "platform/android/MapEntries.h"
#include "platform/android/MapFigures.h"
#include "support/EngineTest.h"
#include "support/Tools.h"

namespace Testing {
namespace {

using namespace Tavin;
using Java::Ref;
using Quillmoor::MapManager;
using Mode = MapManager::Mode;

MapManager& map() {
    return *MapManager::getInstance();
}

class MapEntriesJavaTest : public EngineTest {
protected:
    void SetUp() override {
        // Has to outlive JNI_CreateJavaVM, as the option holds a pointer into this string.
        std::string classPath = "-Djava.class.path=" + (buildFolder() / "java/host").string();
        std::array<JavaVMOption, 1> options{{{classPath.data()}}};
        JavaVMInitArgs arguments{JNI_VERSION_1_6, options.size(), options.data(), JNI_FALSE};
        JavaVM* vm = nullptr;
        ASSERT_EQ(JNI_CreateJavaVM(&vm, reinterpret_cast<void**>(&env_), &arguments), JNI_OK);
        // Each test starts its own machine, and a process can create just one, so the tests of
        // this class need separate processes.
        Java::Machine::getInstance()->connect(vm);
    }

    jstring text(const std::string& value) { return Java::toJava(env_, value); }

    // Valid just on the thread that ran SetUp, so the native methods are called straight from the
    // test's body.
    JNIEnv* env_ = nullptr;
};

TEST_F(MapEntriesJavaTest, TheReportedCitiesAreWrittenWithoutMovingThePoint) {
    map().setPhysicalCoordinate(25, 121.5);
    // Starts from Virtual so that a switch to Physical can be seen.
    map().set_mode(Mode::Virtual);
    // Of the three flags the first marks a directly governed city, the second becomes
    // secondaryFlag and the third switches the map to Physical. This call sets the first alone,
    // the next one the other two.
    Java_cn_orvelle_app_UIFragment_nativeUpdateLocalCity(env_, nullptr, text("湖畔路 3 號"), text("霧港市"),
                                                         text("羽澤省"), true, false, false);
    const MapManager::Location device = map().physicalPos();
    EXPECT_EQ(device.address, "湖畔路 3 號");
    EXPECT_EQ(device.cityName, "霧港市");
    EXPECT_EQ(device.provinceName, "羽澤省");
    EXPECT_TRUE(device.directGovernedCity);
    // The texts have changed, but the latitude is still the one given to setPhysicalCoordinate.
    EXPECT_EQ(device.latitude, 25);
    EXPECT_EQ(map().mode(), Mode::Virtual) << "the third flag is not set";
    Java_cn_orvelle_app_UIFragment_nativeUpdateLocalCity(env_, nullptr, text(""), text(""), text(""), false, true,
                                                         true);
    EXPECT_EQ(map().mode(), Mode::Physical);
    EXPECT_TRUE(map().physicalPos().secondaryFlag);

    // The mode is Physical by now and both flags are false, so the switch to Virtual comes from
    // browsing itself. The texts go to the virtual position, not to the device's.
    Java_cn_orvelle_app_UIFragment_nativeUpdateBrowseCity(env_, nullptr, text("燈塔"), text("石灣"), text("石灣"),
                                                          false, false);
    EXPECT_EQ(map().virtualPos().cityName, "石灣");
    EXPECT_EQ(map().mode(), Mode::Virtual);

    // The map is in Virtual mode here, yet the point returned is the device's, unchanged through
    // all three updates.
    const Ref point = Java::refOf(env_, Java_cn_orvelle_app_UIFragment_nativeGetLocalPosition(env_, nullptr));
    EXPECT_EQ(point.field<double>("latitude"), 25);
    EXPECT_EQ(point.field<double>("longitude"), 121.5);
}

TEST_F(MapEntriesJavaTest, TheHomeAirportFillsTheCity) {
    map().set_airPort(Quillmoor::AirPortModel::createWithJson(json(
        R"({"id": 3, "airport": "北岬機場", "lat": 22.25, "lng": 113.75, "province": "羽澤省", "city": "北岬"})")));
    // Has to follow set_airPort: the native method reads the published figures, so an airport set
    // afterwards would not reach it.
    Quillmoor::MapFigures::publish();
    // Handed over empty and filled in place; the getters below read back what the native method
    // wrote into it.
    const Ref city = Java::Class{"cn/orvelle/app/City"}.construct("()V");
    Java_cn_orvelle_app_UIFragment_nativeSetAirport(env_, nullptr, Java::toJava(env_, city));
    EXPECT_EQ(city.call<std::string>("getAddress", "()Ljava/lang/String;"), "北岬機場");
    EXPECT_EQ(city.call<std::string>("getProvinceName", "()Ljava/lang/String;"), "羽澤省");
    EXPECT_EQ(city.call<std::string>("getCityName", "()Ljava/lang/String;"), "北岬");
    const Ref point = city.call<Ref>("getLocation", "()Lcom/google/android/gms/maps/model/LatLng;");
    EXPECT_EQ(point.field<double>("latitude"), 22.25);
    EXPECT_EQ(point.field<double>("longitude"), 113.75);
    // The row has no such flag, and its province and city differ, yet the city is marked as
    // directly governed.
    EXPECT_TRUE(city.call<bool>("isDirectGovernedCity", "()Z"));
    // The log prints six decimals, so 22.25 appears as 22.250000.
    EXPECT_TRUE(hasLogged("cppInterface nativeSetAirport coord:22.250000,113.750000"));
}

}  // namespace
}  // namespace Testing
