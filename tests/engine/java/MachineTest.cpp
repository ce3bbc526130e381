/*
 * Runs the Java bridge against a real virtual machine, using classes of the standard Java library
 * as partners. SetUp creates the machine with JNI checking on and connects it; the tests then
 * construct objects, call methods and read fields through Class and Ref. Together they cover the
 * conversion of types and texts, recovery after Java exceptions, the lifetime of references and
 * calls from another thread. Signatures are matched against C++ types at compile time by the
 * assertions at the top.
 */
#include "engine/java/Machine.h"

#include <thread>

#include "engine/java/Activity.h"
#include "engine/java/Entry.h"
#include "support/EngineTest.h"

// A virtual machine raises and handles segmentation faults of its own, and frees nothing at exit.
extern "C" const char* __asan_default_options() {  // NOLINT(bugprone-reserved-identifier)
    return "handle_segv=0:detect_leaks=0";
}

namespace Testing {
namespace {

using namespace Java;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

static_assert(fitsMethod<float, double, const char*, bool, Ref>("(DLjava/lang/String;ZLa/B;)F"));
// Refused in turn: a float for a double, one argument for two, and void for a boolean result.
static_assert(!fitsMethod<void, float>("(D)V") && !fitsMethod<void, int>("(II)V") && !fitsMethod<void>("()Z"));
// A Ref fits object types but not String, which takes C++ text; an unsigned size is no Java long.
static_assert(!fitsMethod<void, Ref>("(Ljava/lang/String;)V") && !fitsMethod<void, std::size_t>("(J)V"));

// As constants these exist before any machine does, so the Java class can be looked up no earlier
// than the first call.
constexpr Class kBuilder{"java/lang/StringBuilder"};
constexpr Class kInteger{"java/lang/Integer"};

Ref builderOf(const std::string& text) {
    return kBuilder.construct("(Ljava/lang/String;)V", text);
}

std::string describe(const Ref& object) {
    return object.call<std::string>("toString", "()Ljava/lang/String;");
}

/// A real virtual machine that checks every JNI call. Whatever it prints is a complaint, and fails the test.
class MachineTest : public EngineTest {
protected:
    void SetUp() override {
        // JavaVMOption takes a pointer to non-const characters, hence the local strings, which
        // must last until the machine is created.
        std::string check = "-Xcheck:jni";
        std::string interpret = "-Xint";
        std::string printer = "vfprintf";
        std::array<JavaVMOption, 3> options{
            {{check.data()}, {interpret.data()}, {printer.data(), reinterpret_cast<void*>(&complain)}}};
        // JNI_FALSE makes an unknown option an error instead of letting it be ignored.
        JavaVMInitArgs arguments{JNI_VERSION_1_6, options.size(), options.data(), JNI_FALSE};
        JavaVM* vm = nullptr;
        // HotSpot creates one machine per process, so each of these tests needs a process of its
        // own.
        ASSERT_EQ(JNI_CreateJavaVM(&vm, reinterpret_cast<void**>(&env_), &arguments), JNI_OK);
        Machine::getInstance()->connect(vm);
    }

    JNIEnv* env_ = nullptr;

private:
    static jint complain(FILE* /*stream*/, const char* pattern, va_list arguments) {
        ADD_FAILURE() << "The virtual machine complains";
        return std::vfprintf(stderr, pattern, arguments);
    }
};

TEST_F(MachineTest, CarriesEveryTypeBothWays) {
    EXPECT_EQ(kInteger.call<int>("sum", "(II)I", 40, -2), 38);
    // 2^40 does not fit in 32 bits, so a long cut to an int on either way would show.
    EXPECT_EQ(Class{"java/lang/Long"}.call<std::int64_t>("sum", "(JJ)J", 1L << 40, 1L), (1L << 40) + 1);
    EXPECT_EQ(Class{"java/lang/Float"}.call<float>("sum", "(FF)F", 0.5F, 2.0F), 2.5F);
    EXPECT_TRUE(Class{"java/lang/Boolean"}.call<bool>("logicalXor", "(ZZ)Z", true, false));

    const Class arrays{"java/util/Arrays"};
    // copyOf fills up with zeros when the new length is greater and cuts when it is smaller, so
    // arrays return with a size other than the one sent.
    EXPECT_THAT(arrays.call<std::vector<int>>("copyOf", "([II)[I", std::vector{7, 8}, 3), ElementsAre(7, 8, 0));
    EXPECT_THAT(arrays.call<std::vector<double>>("copyOf", "([DI)[D", std::vector{0.5, 8.0}, 1), ElementsAre(0.5));
    EXPECT_THAT(textsOf(env_, toJava(env_, Texts{"甲", "", "乙"})), ElementsAre("甲", "", "乙"));
    EXPECT_EQ(describe(refOf(env_, toJava(env_, TextMap{{"partyName", "无"}}))), "{partyName=无}");

    const Ref missing = Class{"java/io/File"}.construct("(Ljava/lang/String;)V", folder_ / "missing");
    // File.list returns null for a folder that does not exist, and a null result gives the
    // fallback.
    EXPECT_THAT(missing.callOr(Texts{"none"}, "list", "()[Ljava/lang/String;"), ElementsAre("none"));

    const Ref point = Class{"java/awt/geom/Point2D$Double"}.construct("(DD)V", 22.5, 114.25);
    EXPECT_EQ(point.field<double>("y"), 114.25);
    EXPECT_TRUE(point.call<bool>("equals", "(Ljava/lang/Object;)Z", point));
    EXPECT_EQ(log(), "");
}

TEST_F(MachineTest, TextsCrossUnchangedAndBrokenOnesAreReplaced) {
    struct Case {
        std::string sent;
        int javaLength;
        std::string returned;
    };
    const std::string withNul{"a\0b", 3};
    // Java counts UTF-16 units: the emoji takes two, so "é精靈😀" has 3 + 2 = 5. Each ill-formed
    // sequence becomes one U+FFFD, so the overlong pair and the single byte after it give 2.
    for (const Case& text : std::vector<Case>{{"", 0, ""},
                                              {"é精靈😀", 5, "é精靈😀"},
                                              {withNul, 3, withNul},
                                              {"\xE7\xB2!", 2, "\uFFFD!"},
                                              {"\xC0\xAF\xFF", 2, "\uFFFD\uFFFD"},
                                              {"\xED\xA0\x80", 1, "\uFFFD"}}) {
        const Ref builder = builderOf(text.sent);
        EXPECT_EQ(builder.call<int>("length", "()I"), text.javaLength) << text.returned;
        EXPECT_EQ(describe(builder), text.returned);
    }
    // The cut leaves half of a surrogate pair, which has no UTF-8 form and comes back as the
    // replacement.
    EXPECT_EQ(builderOf("😀").call<std::string>("substring", "(II)Ljava/lang/String;", 0, 1), "\uFFFD");
}

TEST_F(MachineTest, AFailedCallIsLoggedAndTheNextOneWorks) {
    EXPECT_EQ(kInteger.call<int>("parseInt", "(Ljava/lang/String;)I", "many"), 0);
    EXPECT_EQ(builderOf("").callOr(-1, "codePointAt", "(I)I", 5), -1);
    builderOf("").call("noSuchMethod", "()V");
    EXPECT_EQ(builderOf("").field<double>("noSuchField"), 0);
    // The application's own class is not in this machine, so the lookup itself fails and is
    // logged.
    EXPECT_FALSE(staticActivity());
    for (const char* reason : {"NumberFormatException", "IndexOutOfBounds", "NoSuchMethodError", "NoSuchFieldError",
                               "NoClassDefFoundError: cn/orvelle/app/TavinActivity"}) {
        EXPECT_THAT(log(), HasSubstr(reason));
    }
    // JNI allows hardly any call while an exception is pending, so this works only if the failures
    // above were cleared.
    EXPECT_EQ(kInteger.call<int>("parseInt", "(Ljava/lang/String;)I", "12"), 12);
}

TEST_F(MachineTest, AnObjectLivesExactlyAsLongAsItsRef) {
    Ref object = builderOf("kept");
    // A Java WeakReference does not keep its target alive, so the watcher can tell whether the Ref
    // did.
    const Ref watcher = Class{"java/lang/ref/WeakReference"}.construct("(Ljava/lang/Object;)V", object);
    const auto survivesCollection = [&watcher] {
        Class{"java/lang/System"}.call("gc", "()V");
        // The Ref returned by get is a temporary that ends with this statement; kept longer, it
        // would itself hold the object.
        return static_cast<bool>(watcher.call<Ref>("get", "()Ljava/lang/Object;"));
    };
    EXPECT_TRUE(survivesCollection());
    object = {};
    EXPECT_FALSE(survivesCollection());
}

TEST_F(MachineTest, AWorkerIsAttachedUntilItEnds) {
    // Filled on the worker and used here after it has ended, so it must hold a reference valid
    // across threads.
    Ref thread;
    std::thread{[&thread] {
        thread = Class{"java/lang/Thread"}.call<Ref>("currentThread", "()Ljava/lang/Thread;");
        EXPECT_TRUE(thread.call<bool>("isAlive", "()Z"));
    }}.join();
    // Java regards the thread as alive until it is detached. The fallback is true, so a call that
    // fails cannot pass for a thread that ended.
    EXPECT_FALSE(thread.callOr(true, "isAlive", "()Z"));
}

}  // namespace
}  // namespace Testing
