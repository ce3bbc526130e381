// The native methods of the mission bubble, the re-scan warning and the long press, called with a real virtual
// machine's environment and the host's own classes.

#include <thread>

#include "engine/base/MainThread.h"
#include "engine/java/Activity.h"
#include "engine/java/Entry.h"
#include "engine/java/Machine.h"
#include "game/map/missions/LBSMissionManager.h"
#include "game/map/missions/LBSMissionModels.h"
#include "game/map/poi/PetPOIModel.h"
#include "game/map/view/MapView.h"
#include "game/pets/tables/RaceModel.h"
#include "platform/android/MapEntries.h"
#include "support/EngineTest.h"
#include "support/Tables.h"
#include "support/Tools.h"

namespace Testing {
namespace {

using namespace Tavin;
using namespace std::chrono_literals;
using Java::Ref;
using Quillmoor::LBSMissionConfigModel;
using Quillmoor::LBSMissionManager;
using Quillmoor::MapView;

// SetUp starts a virtual machine for each test, and a process can hold just one in its lifetime,
// so these tests cannot share a process.
class MapEntriesAroundJavaTest : public EngineTest {
protected:
    void SetUp() override {
        // The option below points into this string and does not copy it, so the string has to live
        // until the machine is created.
        std::string classPath = "-Djava.class.path=" + (buildFolder() / "java/host").string();
        std::array<JavaVMOption, 1> options{{{classPath.data()}}};
        // The closing JNI_FALSE makes an option that the machine does not know an error instead of
        // skipping it.
        JavaVMInitArgs arguments{JNI_VERSION_1_6, options.size(), options.data(), JNI_FALSE};
        ASSERT_EQ(JNI_CreateJavaVM(&vm_, reinterpret_cast<void**>(&env_), &arguments), JNI_OK);
        // Comes before the activity and the fragment, because both are made through Java::Class,
        // which is handed no environment and needs the connected machine.
        Java::Machine::getInstance()->connect(vm_);
        keepActivityIn(folder_.path());
        fragment_ = Java::Class{"cn/orvelle/app/UIFragment"}.call<Ref>("create", "()Lcn/orvelle/app/UIFragment;");
        ASSERT_TRUE(fragment_);
    }

    /// The host's activity, unstarted, whose private folder is in `storage`: without one the library keeps its tables
    /// in a folder of the system, which only root may make.
    static void keepActivityIn(const std::filesystem::path& storage) {
        constexpr std::int32_t kWidth = 1136;
        constexpr std::int32_t kHeight = 640;
        // Device wants a Path, which is an interface and cannot be constructed, so a File is built
        // and converted.
        const Ref path = Java::Class{"java/io/File"}
                             .construct("(Ljava/lang/String;)V", storage.string())
                             .call<Ref>("toPath", "()Ljava/nio/file/Path;");
        const Ref device =
            Java::Class{"cn/orvelle/desktop/Device"}.construct("(Ljava/nio/file/Path;II)V", path, kWidth, kHeight);
        Java::keepActivity(
            Java::Class{"cn/orvelle/app/TavinActivity"}.construct("(Lcn/orvelle/desktop/Device;)V", device));
    }

    /// The lines that a bubble view keeps, as Java writes a list.
    std::string linesOf(const Ref& bubble) const {
        jobject view = Java::toJava(env_, bubble);
        // JNI finds a field by its name and declared type together, so the signature has to name
        // List and not the class of the list that is stored. The list's toString then gives the
        // form "[a, b]".
        const jfieldID lines = env_->GetFieldID(env_->GetObjectClass(view), "lines", "Ljava/util/List;");
        return Java::refOf(env_, env_->GetObjectField(view, lines))
            .call<std::string>("toString", "()Ljava/lang/String;");
    }

    jdoubleArray doubles(const std::vector<double>& values) const { return Java::toJava(env_, values); }

    // Kept beside env_ because an environment serves just the thread it was made for; a second
    // thread needs the machine to attach itself.
    JavaVM* vm_ = nullptr;
    JNIEnv* env_ = nullptr;
    Ref fragment_;
};

TEST_F(MapEntriesAroundJavaTest, TheBubbleAndTheWarningAreReadFromTheCopyThatTheMainThreadKeeps) {
    setRows<LBSMissionConfigModel>(R"([{"id": 5001, "title": "濕地巡禮", "targetpoi": [2101]},
                                       {"id": 5003, "title": "碼頭送信", "targetpoi": []}])");
    // The row's id 1002 is what the pet below names in its mpid, and its name turns up in the
    // warning's text.
    setRows<Quillmoor::RaceModel>(R"([{"id": 1002, "quality": 5, "chinesename": "燈芯仔"}])");
    LBSMissionManager* missions = LBSMissionManager::getInstance();
    missions->initWithJson(json(R"({"task": [{"id": 5001, "count": 3},
                                             {"id": 5003, "count": 1, "taskpoi": ["2301", "碼頭", [121.5, 25.01]]}]})"));
    // The two missions cover two forms of a line: 5001 is scannable and shows its title alone,
    // while 5003 is not and gets its distance added, 1100 metres becoming 1.1公里.
    missions->getMission("5001")->set_isScannable(true);
    missions->getMission("5003")->set_currentDistance(1100);
    MapView::getInstance()->updatePOI(
        Quillmoor::PetPOIModel::createWithString(R"({"lat": 25, "lng": 121.5, "mpid": "1002"})"), 501);

    const Ref bubble = Java::Class{"cn/orvelle/app/MissionQiPaoView"}.construct("()V");
    // A null view is ignored: nothing is written and the fragment's count stays at 0.
    Java_cn_orvelle_app_UIFragment_nativeSetMissionQiPao(env_, nullptr, nullptr);
    EXPECT_EQ(fragment_.field<std::int32_t>("missionBubbles"), 0) << "Nothing for no view";
    Java_cn_orvelle_app_UIFragment_nativeSetMissionQiPao(env_, nullptr, Java::toJava(env_, bubble));
    EXPECT_EQ(linesOf(bubble), "[濕地巡禮, 碼頭送信 1.1公里]");
    EXPECT_EQ(fragment_.field<std::int32_t>("missionBubbles"), 1);

    EXPECT_EQ(Java::textOf(env_, Java_cn_orvelle_app_MapViewNormal_nativeGetCheckPOIString(env_, nullptr)),
              "黃色特产精灵 燈芯仔 尚未抓捕，是否继续扫描？");
}

TEST_F(MapEntriesAroundJavaTest, ALongPressIsLeftToTheMainThreadWithItsSixValues) {
    // Five numbers instead of six: the method logs the count it got and gives the request up.
    Java_cn_orvelle_app_UIFragment_nativeSetMarkerAroundInfo(env_, nullptr, doubles({25, 121.5, 24, 26, 121}),
                                                             Java::toJava(env_, "霧港市"), nullptr);
    EXPECT_TRUE(hasLogged("nativeSetMarkerAroundInfo: 5 values, not 6"));

    // Empties the queue, so that work found at the end can only come from the call on the other
    // thread.
    MainThread::drain();
    const jdoubleArray values = doubles({25, 121.5, 24, 26, 121, 122});
    const jstring city = Java::toJava(env_, "霧港市");
    std::thread{[this, values, city] {
        JNIEnv* env = nullptr;
        // The new thread has to attach to get an environment of its own and detach before it ends.
        // A failed assertion leaves just this lambda; the test goes on and then fails at the last
        // check, as nothing was queued.
        ASSERT_EQ(vm_->AttachCurrentThread(reinterpret_cast<void**>(&env), nullptr), JNI_OK);
        Java_cn_orvelle_app_UIFragment_nativeSetMarkerAroundInfo(env, nullptr, values, city, nullptr);
        vm_->DetachCurrentThread();
    }}.join();
    // join() has returned, so the request must already be queued and no waiting time is needed. It
    // is not drained, so it is not carried out here.
    EXPECT_TRUE(MainThread::waitForWork(0ms)) << "The request waits for the main thread";
}

}  // namespace
}  // namespace Testing
