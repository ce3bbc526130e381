// The host's map window in a real virtual machine: where points fall, what the scale says, and what a click hits.

#include "engine/java/Machine.h"
#include "game/map/bridge/MapJava.h"
#include "support/EngineTest.h"
#include "support/Tools.h"

namespace Testing {
namespace {

using namespace Tavin;
using Java::Class;
using Java::Ref;

// A constant that exists before any machine does, so the class can be looked up no earlier than
// the first call, which has to come after SetUp.
constexpr Class kProjection{"cn/orvelle/desktop/MapProjection"};
// The projections built here are given this size, but the fragment's scene is not; the click test
// relies on the scene having the same one.
constexpr int kWidth = 800;
constexpr int kHeight = 600;
constexpr double kLatitude = 25.033;
constexpr double kLongitude = 121.5654;

double metres(double latitude1, double longitude1, double latitude2, double longitude2) {
    return kProjection.call<double>("greatCircleMetres", "(DDDD)D", latitude1, longitude1, latitude2, longitude2);
}

// The point given is the centre of the view, and the scale is in metres on the ground for one
// pixel.
Ref projection(double latitude, double longitude, double metresPerPixel) {
    return kProjection.construct("(DDDII)V", latitude, longitude, metresPerPixel, kWidth, kHeight);
}

// A process can create one virtual machine in its lifetime, and SetUp creates one for each test,
// so the tests need separate processes.
class MapWindowJavaTest : public EngineTest {
protected:
    void SetUp() override {
        std::string classPath = "-Djava.class.path=" + (buildFolder() / "java/host").string();
        // Lets Java draw the picture on a computer without a display. Like the class path, the
        // string has to live until the machine is created, as the options just point to it.
        std::string headless = "-Djava.awt.headless=true";
        std::array<JavaVMOption, 2> options{{{classPath.data()}, {headless.data()}}};
        JavaVMInitArgs arguments{JNI_VERSION_1_6, options.size(), options.data(), JNI_FALSE};
        JavaVM* vm = nullptr;
        JNIEnv* env = nullptr;
        ASSERT_EQ(JNI_CreateJavaVM(&vm, reinterpret_cast<void**>(&env), &arguments), JNI_OK);
        Java::Machine::getInstance()->connect(vm);
        fragment_ = Class{"cn/orvelle/app/UIFragment"}.call<Ref>("create", "()Lcn/orvelle/app/UIFragment;");
        ASSERT_TRUE(fragment_);
    }

    Ref scene() const { return fragment_.call<Ref>("scene", "()Lcn/orvelle/desktop/MapScene;"); }

    /// What the map has under the pixel, as "MARKER 501", "button scan" or "map".
    std::string hitAt(double x, double y) const {
        // The dollar sign is how JNI writes a nested class, here Hit inside MapScene.
        const Ref hit = scene().call<Ref>("hitAt", "(DD)Lcn/orvelle/desktop/MapScene$Hit;", x, y);
        const std::string key = hit.call<std::string>("key", "()Ljava/lang/String;");
        // Hits such as the map or the device have no key and are given as the bare word, without a
        // trailing space.
        return hit.call<std::string>("what", "()Ljava/lang/String;") + (key.empty() ? "" : " " + key);
    }

    // Gives x and then y, with y growing downwards. The camera is asked anew at each call, so a
    // pixel kept by a test holds just as long as the map does not move.
    std::vector<double> pixelOf(double latitude, double longitude) const {
        return scene()
            .call<Ref>("camera", "()Lcn/orvelle/desktop/MapProjection;")
            .call<std::vector<double>>("pixelOf", "(DD)[D", latitude, longitude);
    }

    Ref fragment_;
};

TEST_F(MapWindowJavaTest, TheViewSpansItsSizeInGreatCircleMetres) {
    struct Case {
        double latitude, longitude, metresPerPixel;
    };
    // The third view crosses the date line: 800 pixels of 30 metres are 24000 metres, about 0.43
    // degrees of longitude at latitude 60, so its west edge lies near -180.12.
    const Case cases[] = {{kLatitude, kLongitude, 2}, {0, 0, 0.5}, {60, -179.9, 30}, {-70, 10, 400}};
    for (const Case& c : cases) {
        const Ref view = projection(c.latitude, c.longitude, c.metresPerPixel);
        const auto region = view.call<std::vector<double>>("visibleRegion", "()[D");
        ASSERT_EQ(region.size(), 4U);
        // The region is the south-west corner followed by two spans, not by the opposite corner.
        const auto [south, west, latitudeSpan, longitudeSpan] = std::array{region[0], region[1], region[2], region[3]};
        const double acrossTheMiddle = metres(c.latitude, west, c.latitude, west + longitudeSpan);
        const double upTheMiddle = metres(south, c.longitude, south + latitudeSpan, c.longitude);
        // The width has to be a great-circle length. In the last case, 320 km wide at latitude
        // -70, the arc along the parallel is about 250 metres longer than the great circle, while
        // the tolerance is 0.32 metres.
        EXPECT_NEAR(acrossTheMiddle, kWidth * c.metresPerPixel, 1e-6 * kWidth * c.metresPerPixel) << c.latitude;
        EXPECT_NEAR(upTheMiddle, kHeight * c.metresPerPixel, 1e-6 * kHeight * c.metresPerPixel) << c.latitude;

        // The south-west corner falls on the bottom left pixel, so y is the full height there and
        // not 0.
        const auto corner = view.call<std::vector<double>>("pixelOf", "(DD)[D", south, west);
        EXPECT_NEAR(corner[0], 0, 1e-6);
        EXPECT_NEAR(corner[1], kHeight, 1e-6);
        // pointAt and pixelOf must undo each other. The pixel is off the centre, so that swapped
        // axes or a wrong sign would show.
        const auto point = view.call<std::vector<double>>("pointAt", "(DD)[D", 123.0, 456.0);
        const auto back = view.call<std::vector<double>>("pixelOf", "(DD)[D", point[0], point[1]);
        EXPECT_NEAR(back[0], 123, 1e-6);
        EXPECT_NEAR(back[1], 456, 1e-6);
    }
}

TEST_F(MapWindowJavaTest, TheScaleBarIsARoundLengthNoLongerThanAsked) {
    struct Case {
        double metresPerPixel;
        int pixels;
        const char* label;
    };
    // With 120 pixels allowed, 2 metres a pixel gives room for 240 metres, and the bar takes 200,
    // or 100 pixels. At 30 metres there is room for 3600; the bar takes 2000, which is 66.7
    // pixels, rounded to 67.
    const Case cases[] = {
        {2, 100, "200 m"}, {30, 67, "2 km"}, {0.01, 100, "1 m"}, {1000, 100, "100 km"}, {0.005, 100, "0.5 m"}};
    for (const Case& c : cases) {
        const Ref bar = projection(kLatitude, kLongitude, c.metresPerPixel)
                            .call<Ref>("scaleBar", "(I)Lcn/orvelle/desktop/MapProjection$ScaleBar;", 120);
        EXPECT_EQ(bar.call<std::int32_t>("pixels", "()I"), c.pixels) << c.label;
        EXPECT_EQ(bar.call<std::string>("label", "()Ljava/lang/String;"), c.label);
        // The bar's length is exact but its pixels are rounded: 67 * 30 is 2010 against 2000
        // metres, so a difference of up to one pixel's worth is allowed.
        EXPECT_NEAR(bar.call<double>("metres", "()D"), c.pixels * c.metresPerPixel, c.metresPerPixel);
    }
}

TEST_F(MapWindowJavaTest, AClickHitsWhatIsDrawnOnTopThere) {
    // Puts the device in the middle of the view, from which the other places are offset.
    fragment_.call("gotoPhysicalPosition", "(DD)V", kLatitude, kLongitude);
    const double petLatitude = kLatitude + 0.0012;
    const double petLongitude = kLongitude + 0.0008;
    fragment_.call("setPetPOI", "(DDILjava/lang/String;ILjava/lang/String;ZI)V", petLatitude, petLongitude, 3,
                   std::string{"icon/pet/1009.png"}, 0, std::string{}, false, 501);
    fragment_.call("setEventPOI", "(DDI)V", kLatitude - 0.0021, kLongitude + 0.0015, 502);
    // Placed exactly on the pet and added later, so it covers marker 501 until it is removed.
    fragment_.call("setTreasurePOI", "(DDI)V", petLatitude, petLongitude, 503);
    fragment_.call("createUserByHandler", "(FLjava/lang/String;ZLjava/lang/String;DD)V", 300.1F,
                   std::string{"/cache/u7.jpg"}, true, std::string{"u7"}, kLatitude + 0.001, kLongitude - 0.002);
    fragment_.call("addDaoguanBayHandler", "(Ljava/lang/String;ZLjava/lang/String;DD)V", std::string{}, false,
                   std::string{"d3"}, kLatitude - 0.001, kLongitude - 0.002);

    // These pixels are used again after markers are removed and added, which works because the
    // camera stays where it is.
    const auto pet = pixelOf(petLatitude, petLongitude);
    const auto event = pixelOf(kLatitude - 0.0021, kLongitude + 0.0015);
    const auto player = pixelOf(kLatitude + 0.001, kLongitude - 0.002);
    const auto dojo = pixelOf(kLatitude - 0.001, kLongitude - 0.002);
    EXPECT_NEAR(pixelOf(kLatitude, kLongitude)[0], kWidth / 2.0, 1e-6);
    // 0.0021 degrees are about 233.5 metres, so the event lies some 117 pixels below the middle.
    EXPECT_NEAR(event[1] - kHeight / 2.0, 0.0021 * 111195 / 2, 1) << "2 m a pixel, down is south";

    struct Case {
        const char* story;
        double x, y;
        const char* hit;
    };
    // The event's two cases bound its clickable area: 9 pixels right and 9 up still hit it, 20 to
    // the right no longer do. The button is tried at the bottom left corner, at 5, 595.
    const Case cases[] = {
        {"the marker drawn last", pet[0], pet[1], "MARKER 503"},
        {"a marker's edge", event[0] + 9, event[1] - 9, "MARKER 502"},
        {"beside it", event[0] + 20, event[1], "map"},
        {"the device, under the others", kWidth / 2.0, kHeight / 2.0, "DEVICE"},
        {"a near player not yet shown", player[0], player[1], "map"},
        {"the dojo", dojo[0], dojo[1], "DOJO d3"},
        {"the first button", 5, kHeight - 5, "button scan"},
    };
    for (const Case& c : cases) EXPECT_EQ(hitAt(c.x, c.y), c.hit) << c.story;

    // With the treasure gone the same pixel hits the pet, which shows that it was covered and not
    // replaced.
    fragment_.call("removePOI", "(I)V", 503);
    // Players are not hit until this call, although u7 was created long before.
    fragment_.call("showUsersByHandler", "()V");
    EXPECT_EQ(hitAt(pet[0], pet[1]), "MARKER 501");
    EXPECT_EQ(hitAt(player[0], player[1]), "PLAYER u7");

    // The next push begins afresh from 501.
    Quillmoor::MapJava::setIsGetResponse(true);
    fragment_.call("setEventPOI", "(DDI)V", kLatitude, kLongitude + 0.001, 501);
    // Marker 502 was not named by the new push and is gone as well, so the whole set was dropped
    // and not just the reused number 501.
    EXPECT_EQ(hitAt(event[0], event[1]), "map");
    EXPECT_EQ(hitAt(pet[0], pet[1]), "map");
    // The marker is on the device's latitude, hence the middle height. 0.001 degrees of longitude
    // are about 50 pixels here, far enough from the middle not to hit the device.
    EXPECT_EQ(hitAt(pixelOf(kLatitude, kLongitude + 0.001)[0], kHeight / 2.0), "MARKER 501");

    const std::string picture = folder_ / "map.png";
    const Ref file = Class{"java/io/File"}.construct("(Ljava/lang/String;)V", picture);
    fragment_.call("writePicture", "(Ljava/nio/file/Path;)V", file.call<Ref>("toPath", "()Ljava/nio/file/Path;"));
    // A PNG file starts with one byte that is not text, followed by these three letters. On an
    // empty file substr throws, which fails the test too.
    EXPECT_EQ(contentOf(picture).substr(1, 3), "PNG");
}

}  // namespace
}  // namespace Testing
