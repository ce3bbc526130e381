// The library and the Java classes are compiled apart, so no compiler notices when they disagree.

#include <regex>
#include <set>

#include "support/EngineTest.h"
#include "support/Tools.h"

namespace Testing {
namespace {

using Names = std::set<std::string>;

// The matches point into text, so a visitor must copy what it keeps. A temporary passed as text
// lives until the call is over.
template <class Visitor>
void forEachMatch(const std::string& text, const char* pattern, Visitor visit) {
    const std::regex expression{pattern};
    std::for_each(std::sregex_iterator{text.begin(), text.end(), expression}, std::sregex_iterator{}, visit);
}

/// What the host's compiled classes declare.
struct JavaSide {
    // javap prints a class before its methods, so className names the owner of each method that
    // follows. The pattern matches either a class line (group 1) or a method with its descriptor
    // (groups 2 to 4: what precedes the name, the name, the signature).
    JavaSide() {
        const std::string folder = buildFolder() / "java/host";
        std::string className;
        forEachMatch(outputOf("find '" + folder + "' -name '*.class' -exec javap -private -s {} +"),
                     R"((?:class|interface) ([\w.$]+)[^\n]*\{|\n  ([^\n(]*?)([\w.$]+)\([^\n]*\n +descriptor: (\S+))",
                     [&](const std::smatch& found) {
                         if (found[1].matched) return addClass(className = found[1]);
                         methods.insert(found.str(3) + found.str(4));
                         if (found.str(2).find("native ") != std::string::npos) addEntry(className, found[3]);
                     });
    }

    // Takes a copy, because className must keep its dots for addEntry.
    void addClass(std::string name) {
        std::ranges::replace(name, '.', '/');
        classes.insert(name);
    }

    // Underscores are escaped before dots become underscores; the other way round, the separators
    // would be escaped too. The method on_tap of a.B gives Java_a_B_on_1tap.
    void addEntry(const std::string& className, const std::string& method) {
        std::string symbol = std::regex_replace(className + "." + method, std::regex{"_"}, "_1");
        std::ranges::replace(symbol, '.', '_');
        entries.insert("Java_" + symbol);
    }

    Names classes;
    /// Each name with its signature.
    Names methods;
    /// The symbol that each native method is looked up by.
    Names entries;
};

TEST(ContractTest, TheLibraryExportsExactlyTheNativeMethodsThatJavaDeclares) {
    Names exported;
    const std::string library = buildFolder() / "lib/libquillmoor.so";
    forEachMatch(outputOf("nm --dynamic --defined-only '" + library + "'"), R"( T (Java_\w+))",
                 [&exported](const std::smatch& found) { exported.insert(found[1]); });

    // Two empty sets would be equal, so one known entry proves that the symbols were read at all.
    EXPECT_TRUE(exported.contains("Java_cn_orvelle_app_TavinActivity_initJVM"));
    EXPECT_THAT(exported, ::testing::ContainerEq(JavaSide{}.entries));
}

TEST(ContractTest, JavaHasEveryClassAndMethodThatTheLibraryNames) {
    const std::string folder = sourceFolder() / "src";
    // The engine's own files call the platform's classes too, and show examples.
    const std::string sources = outputOf("cd '" + folder + "' && cat engine/java/Activity.cpp && " +
                                         R"(grep -rlE 'Java::|javaSDK' --exclude-dir=engine . | xargs cat)");
    const JavaSide java;

    Names called;
    // Finds a quoted name followed by a quoted signature and joins the two, in the form that
    // JavaSide keeps its methods.
    forEachMatch(sources, R"re("(\w+)",\s*"(\([\w/;\[$]*\)[\w/;\[$]+)")re",
                 [&called](const std::smatch& found) { called.insert(found.str(1) + found.str(2)); });
    // Guards the loop below, which would pass without checking anything if the pattern found no
    // calls.
    EXPECT_TRUE(called.contains("submitRole(Ljava/util/HashMap;)V"));
    for (const std::string& method : called) EXPECT_TRUE(java.methods.contains(method)) << method;

    forEachMatch(sources, R"(cn/orvelle/[\w/$]+)",
                 [&java](const std::smatch& found) { EXPECT_TRUE(java.classes.contains(found[0])) << found[0]; });
}

}  // namespace
}  // namespace Testing
