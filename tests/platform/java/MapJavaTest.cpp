// The host's map classes in a real virtual machine, reached the way the library reaches them.

#include <numbers>

#include "engine/java/Machine.h"
#include "game/map/bridge/MapJava.h"
#include "support/EngineTest.h"
#include "support/Tools.h"

// A virtual machine raises and handles segmentation faults of its own, and frees nothing at exit.
extern "C" const char* __asan_default_options() {  // NOLINT(bugprone-reserved-identifier)
    // AddressSanitizer asks for this text at startup, before main, and takes the options apart at
    // the colons. In a build without it nothing calls the function.
    return "handle_segv=0:detect_leaks=0";
}

namespace Testing {
namespace {

using namespace Tavin;
using Java::Ref;

/// The Earth's mean radius, which the map measures on.
constexpr double kEarthRadius = 6371008.8;
// 6371008.8 * pi / 180 is about 111195.08 metres.
constexpr double kMetresPerDegree = kEarthRadius * std::numbers::pi / 180;

class MapJavaTest : public EngineTest {
protected:
    void SetUp() override {
        // The machine's option points into this string, so it must stay alive until the machine is
        // created. Since a process can create just one machine, each test needs its own process.
        std::string classPath = "-Djava.class.path=" + (buildFolder() / "java/host").string();
        std::array<JavaVMOption, 1> options{{{classPath.data()}}};
        JavaVMInitArgs arguments{JNI_VERSION_1_6, options.size(), options.data(), JNI_FALSE};
        JavaVM* vm = nullptr;
        JNIEnv* env = nullptr;
        ASSERT_EQ(JNI_CreateJavaVM(&vm, reinterpret_cast<void**>(&env), &arguments), JNI_OK);
        Java::Machine::getInstance()->connect(vm);
        fragment_ = Java::Class{"cn/orvelle/app/UIFragment"}.call<Ref>("create", "()Lcn/orvelle/app/UIFragment;");
        ASSERT_TRUE(fragment_);
    }

    // Java answers in single precision, which near half the Earth's girth moves in steps of 2
    // metres.
    float metres(double latitude1, double longitude1, double latitude2, double longitude2) const {
        return fragment_.call<float>("getFavoriteDistance", "(DDDD)F", latitude1, longitude1, latitude2, longitude2);
    }

    Ref fragment_;
};

TEST_F(MapJavaTest, TheFragmentMeasuresGreatCircleMetres) {
    struct Case {
        const char* story;
        double latitude1, longitude1, latitude2, longitude2;
        double metres;
    };
    // The equator case crosses the date line: from 179.5 to -179.5 is 1 degree, but an unwrapped
    // difference would be 359. At 60 degrees the cosine is a half, so 111195.08 becomes about
    // 55597.5; the great circle is some half a metre shorter than that arc, which the tolerance
    // covers.
    const Case cases[] = {
        {"the same point", 25.033, 121.5654, 25.033, 121.5654, 0},
        {"a degree along a meridian", 10, 30, 11, 30, kMetresPerDegree},
        {"a degree along the equator", 0, 179.5, 0, -179.5, kMetresPerDegree},
        {"a degree of longitude at 60 degrees, about half the equator's", 60, 0, 60, 1, 55597.5},
        {"to the antipode", 0, 0, 0, 180, kEarthRadius * std::numbers::pi},
        {"pole to pole", 90, 0, -90, 0, kEarthRadius * std::numbers::pi},
    };
    for (const Case& c : cases) {
        // One metre covers the distance of 0, where a relative tolerance would vanish. For the
        // antipode, at about 20015114 metres, the tolerance grows to 21 metres.
        EXPECT_NEAR(metres(c.latitude1, c.longitude1, c.latitude2, c.longitude2), c.metres, 1 + c.metres * 1e-6)
            << c.story;
    }
    // Swapping the ends must not change the distance.
    EXPECT_FLOAT_EQ(metres(25, 121, 22, 114), metres(22, 114, 25, 121));
}

TEST_F(MapJavaTest, ThePanelsAreReachedAndKeepWhatTheyAreTold) {
    Quillmoor::MapJava::setIsGetResponse(true);
    Quillmoor::MapJava::showAskMarketDialogByHandler();
    Quillmoor::MapJava::setBroadcastTextByHandler("霧起了");
    // Fetched after the calls, so the values read below show that they reached the panel that Java
    // itself keeps.
    const Ref panel = Quillmoor::MapJava::staticNormalPanel();
    ASSERT_TRUE(panel);
    EXPECT_TRUE(panel.field<bool>("gotResponse"));
    EXPECT_EQ(panel.field<std::int32_t>("marketQuestions"), 1);
    EXPECT_EQ(panel.field<std::string>("broadcast"), "霧起了");

    Quillmoor::MapJava::setAllCityInfo(22.5, 114, 31.2, 121.4);
    // The four numbers arrive as one array, in the order of the arguments.
    EXPECT_EQ(fragment_.field<std::vector<double>>("cityInfo"), (std::vector<double>{22.5, 114, 31.2, 121.4}));
    // True sets refused on the flying panel, whereas setIsGetResponse above set gotResponse on the
    // normal one.
    Quillmoor::MapJava::setResponse(true);
    EXPECT_TRUE(Quillmoor::MapJava::flyingPanel().field<bool>("refused"));
}

}  // namespace
}  // namespace Testing
