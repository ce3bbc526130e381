/*
 * Checks the bridge between C++ and Lua in both directions. The fixture binds a small module named
 * "t", and the tests run script text against it, comparing the returned values and the log.
 * Together they cover argument conversion, overloads, refused calls, object identity and lifetime,
 * reference counts and module loading. A call that does not fit logs a line and yields nil, so
 * many checks look at both the answer and the log.
 */
#include <map>

#include "engine/io/Files.h"
#include "engine/script/Interpreter.h"
#include "engine/script/Module.h"
#include "support/EngineTest.h"

namespace Testing {
namespace {

using ::testing::HasSubstr;

// Being polymorphic and the first base of Lamp, it pushes the Node part away from the start of the
// object. Reading its text through a wrongly cast pointer would not give "mixin".
struct Labelled {
    virtual ~Labelled() = default;
    std::string label() const { return text; }
    std::string text = "mixin";
};

enum class Mood { Calm = 1, Wild = 2 };

/// Its `Object` is not at its start, so a wrong cast shows.
class Lamp : public Labelled, public Creatable<Lamp, Node> {
public:
    int watts() const { return watts_; }
    void set_watts(int watts) { watts_ = watts; }
    Node* socket() const { return socket_; }
    void set_socket(Node* socket) { socket_ = socket; }
    std::string say(const std::string& word, int times) const { return word + std::to_string(times); }

private:
    int watts_ = 40;
    Retained<Node> socket_;
};

// Deliberately not bound: a script that receives one must see it as t.Lamp, its nearest bound
// base.
class UnlistedLamp : public Creatable<UnlistedLamp, Lamp> {};

struct Meter : Singleton<Meter> {
    int add(int amount) { return total += amount; }
    // The singleton keeps this between calls, so add(2) and then add(3) return 2 and 5.
    int total = 0;
};

class BinderTest : public EngineTest {
protected:
    BinderTest() {
        Script::Interpreter::getInstance();
        Script::Module module{"t"};
        // The 2 after Lamp::say is the default for its last argument, so one or two arguments fit.
        // The second "say" is an overload chosen when the argument is a boolean.
        module.add<Lamp, Node>("Lamp")
            .creatable()
            .property("watts", &Lamp::watts, &Lamp::set_watts)
            .property("socket", &Lamp::socket, &Lamp::set_socket)
            .method("label", &Lamp::label)
            .method("say", &Lamp::say, 2)
            .method("say", [](Lamp&, bool loud) { return loud ? "LOUD" : "soft"; })
            .function("unlisted", []() -> Node* { return UnlistedLamp::create(); });
        module.add<Meter>("Meter").singleton().method("add", &Meter::add);
        module.enumeration("Mood", {{"Calm", Mood::Calm}, {"Wild", Mood::Wild}});
        module.function("isWild", [](Mood mood) { return mood == Mood::Wild; });
        // Takes the mixin rather than a Node, so the bridge has to adjust the pointer for a Lamp
        // and refuse a plain node.
        module.function("labelOf", [](Labelled* labelled) { return labelled->label(); });
        module.function("orSeven", [](std::optional<int> number) { return number.value_or(7); });
        module.function("count", [](const Script::Variadic<Node*>& nodes) { return nodes.size(); });
        module.function("twice", [](const std::function<int(int)>& function) { return function(function(1)); });
        module.function("adder", [](int base) { return std::function<int(int)>{[base](int n) { return base + n; }}; });
        // An empty std::function must reach the script as nil, not as something that can be
        // called.
        module.function("nothing", [] { return std::function<void()>{}; });
        module.function("echo", [](const std::map<std::string, std::vector<int>>& lists) { return lists; });
    }

    static Script::Value run(std::string_view source, const Script::Arguments& arguments = {}) {
        return Script::Interpreter::getInstance()->run(source, arguments);
    }
    // The inner parentheses cut the expression to exactly one value. A call that returns nothing
    // thereby becomes nil, where a bare tostring() would raise an error.
    static std::string answerOf(const std::string& expression) {
        return run("local lamp = t.Lamp:create(); return tostring((" + expression + "))").to<std::string>();
    }
};

TEST_F(BinderTest, CallsReachTheNativeOperation) {
    // Setters return nothing, so "or" goes on to the getter in the same expression. Fractions are
    // cut (60.9 gives 60) and huge numbers stop at the int limit. A colour's missing channel is
    // 255, hence 9 + 255 = 264. The callback inside a coroutine runs 1 + 40 = 41, then 41 + 40 =
    // 81.
    const std::pair<const char*, const char*> cases[] = {
        {"lamp:set_watts(60.9) or lamp:watts()", "60"},
        {"lamp:set_watts(1e30) or lamp:watts()", "2147483647"},
        {"lamp:set_socket(lamp:create()) or lamp:set_socket(nil) or lamp:socket()", "nil"},
        {"lamp:label() .. t.labelOf(lamp)", "mixinmixin"},
        {"lamp:say('a') .. lamp:say('b', 5) .. lamp:say(7, nil) .. lamp:say(true)", "a2b572LOUD"},
        {"lamp:setPosition({x = 3, y = 4}) or lamp:boundingBox().y", "4"},
        {"lamp:setColor({r = 9}) or lamp:color().r + lamp:color().g", "264"},
        {"tv.typeOf(t.Lamp:unlisted())", "t.Lamp"},
        {"t.Meter:getInstance():add(2) + t.Meter:getInstance():add(3)", "7"},
        {"t.isWild(t.Mood.Wild)", "true"},
        {"t.orSeven() + t.orSeven(1)", "8"},
        {"t.count(lamp, lamp, lamp) + t.count()", "3"},
        {"t.twice(function(n) return n * 3 end)", "9"},
        {"coroutine.wrap(function() return t.twice(function(n) return n + lamp:watts() end) end)()", "81"},
        {"t.adder(5)(2) + t.adder(1)('x')", "8"},
        {"t.twice(t.adder(4))", "9"},
        {"t.nothing()", "nil"},
        {"t.echo({a = {1, 2}}).a[2]", "2"},
        {"tv.compactJson({a = {1, 2.5, 'x'}, b = true})", "{\"a\":[1,2.5,\"x\"],\"b\":true}\n"},
        {"tv.parseJson('{\"a\":[4,{\"b\":\"c\"}]}').a[2].b", "c"},
    };
    for (const auto& [expression, expected] : cases) EXPECT_EQ(answerOf(expression), expected) << expression;
    // The conversions above are silent, including the 'x' passed to a native closure: it counts as
    // 0, so the sum is 7 + 1 = 8.
    EXPECT_EQ(log(), "");
}

TEST_F(BinderTest, ACallThatDoesNotFitLogsALineAndDoesNothing) {
    // The complaints name the bound function, the argument's position and the type received. With
    // overloads the accepted counts are joined, so "1 to 2 or 1" describes the two forms of say.
    const std::pair<const char*, const char*> cases[] = {
        {"lamp:set_watts()", "t.Lamp:set_watts was given 0 arguments and expects 1 <- text:1"},
        {"lamp:say(1, 2, 3)", "given 3 arguments and expects 1 to 2 or 1"},
        {"lamp:set_watts('many')", "cannot take string as argument 1"},
        {"lamp:say('a', {})", "cannot take table as argument 2"},
        {"lamp:addChild(nil)", "cannot take nil as argument 1"},
        {"lamp:addChild(io.stdout)", "cannot take userdata"},
        {"lamp:addChild(t.Meter:getInstance())", "cannot take t.Meter"},
        {"lamp:scheduleOnce('key', 0, nil)", "cannot take nil as argument 3"},
        {"lamp.watts(tv.Node:create())", "was called on tv.Node"},
        {"lamp.watts()", "was called on nil"},
        {"t.Lamp.create()", "with a colon"},
        {"t.labelOf(tv.Node:create())", "t.labelOf cannot take tv.Node as argument 1"},
        {"tv.compactJson(_G)", "cannot take table"},
        {"lamp:release()", "release without a retain"},
    };
    for (const auto& [expression, complaint] : cases) {
        // Without this, a complaint left by an earlier case could satisfy the check.
        clearLog();
        EXPECT_EQ(answerOf(expression), "nil") << expression;
        EXPECT_THAT(log(), HasSubstr(complaint));
    }
}

TEST_F(BinderTest, ToolsCanGoOverEverythingThatWasBound) {
    // Keyed by "class:name" for members, and by the bare bound name for plain functions, which
    // have no class. The tuple holds the call style and the fewest and most arguments.
    std::map<std::string, std::vector<std::tuple<Script::CallStyle, int, int>>> found;
    for (const Script::BoundName& bound : Script::boundNames()) {
        const std::string owner = bound.className ? std::string{bound.className} + ":" : "";
        for (const auto& overload : bound.overloads) {
            found[owner + bound.name].emplace_back(overload.style, overload.fewestArguments, overload.mostArguments);
        }
    }
    using enum Script::CallStyle;
    using Overloads = std::vector<std::tuple<Script::CallStyle, int, int>>;
    // Overloads are listed in the order in which they were bound.
    EXPECT_EQ(found["t.Lamp:say"], (Overloads{{Method, 1, 2}, {Method, 1, 1}}));
    EXPECT_EQ(found["t.Lamp:set_socket"], (Overloads{{Method, 1, 1}}));
    EXPECT_EQ(found["t.Lamp:create"], (Overloads{{Static, 0, 0}}));
    EXPECT_EQ(found["t.orSeven"], (Overloads{{Plain, 0, 1}}));
    // A most of -1 means that there is no upper limit.
    EXPECT_EQ(found["t.count"], (Overloads{{Plain, 0, -1}}));
    EXPECT_TRUE(found.contains("tv.Node:addChild"));
}

TEST_F(BinderTest, AnObjectKeepsItsIdentityAndFieldsWhileItLives) {
    Lamp* lamp = onStage(Lamp::create());
    // The field and the method are stored on the script's side for this one object; the C++ Lamp
    // knows nothing of them.
    run("local lamp = ...; lamp.note = 'mine'; function lamp:doubled() return 2 * self:watts() end", {lamp});
    run("for i = 1, 2000 do tv.Node:create() end");
    runFrames();
    // Thousands of short-lived nodes and a full collection give the bridge every chance to drop
    // the lamp's script side, which must survive as long as the lamp does.
    run("for i = 1, 2000 do tv.Node:create() end; collectgarbage()");

    // Runs the method added by the script on the native default of 40 watts: 2 * 40 = 80.
    EXPECT_EQ(Script::Value{lamp}.callMethod("doubled").to<int>(), 80);
    // Reaching the lamp again through its parent must give the same script object, not a second
    // wrapper without the note. The global "kept" is used further down.
    EXPECT_TRUE(
        run("kept = ...; return kept == kept:parent():children()[1] and kept.note == 'mine'", {lamp}).to<bool>());
    EXPECT_TRUE(run("return t.Lamp:create().note").isNil());

    lamp->removeFromParent();
    runFrames();
    // The call on the dead lamp gives nil, so the answer is that of isAlive. The fallback of true
    // would show if no boolean came back.
    EXPECT_FALSE(run("return kept:watts() or tv.isAlive(kept)").to<bool>(true));
    // New nodes may be given the dead lamp's memory, and the old handle must still not be taken
    // for one of them.
    run("for i = 1, 9000 do tv.Node:create() end; tv.Node:create():addChild(kept)");
    EXPECT_THAT(log(), AllOf(HasSubstr("was called on dead t.Lamp"), HasSubstr("cannot take dead t.Lamp")));
}

TEST_F(BinderTest, ScriptsGiveBackOnlyTheReferencesThatTheyTook) {
    // The script's retain is what carries the lamp past the frames below, as it has no parent and
    // the C++ side keeps just a weak reference.
    const Weak<Lamp> lamp = run("lamp = t.Lamp:create(); lamp:retain(); return lamp").to<Lamp*>();
    runFrames();
    ASSERT_TRUE(lamp);

    const Retained<Lamp> held = lamp.get();
    // The first release pays back the script's own retain. The second has nothing to pay back and
    // must not take the reference that "held" owns.
    run("lamp:release(); lamp:release()");
    runFrames();
    EXPECT_EQ(held->referenceCount(), 1);

    // A native callback handed to a script lives as long as the script holds it.
    auto captured = std::make_shared<int>(0);
    // The capture below moves the shared pointer out of the local variable, so the callback holds
    // the value alone and the weak pointer shows when the callback is destroyed.
    const std::weak_ptr<int> watch = captured;
    Script::Value{std::function<void()>{[captured = std::move(captured)] {}}};
    runFrames();
    run("collectgarbage()");
    EXPECT_TRUE(watch.expired());
}

TEST_F(BinderTest, ModulesAreFoundByEitherSpellingAndErrorsCarryATraceback) {
    // The error sits on the file's third line, which the traceback below has to report.
    folder_.write("src/a/b.lua", "loads = (loads or 0) + 1\nreturn {fail = function()\nerror('boom') end}");
    folder_.write("a/broken.lua", "return (");
    Files::setPackageRoot(folder_.path());
    auto* interpreter = Script::Interpreter::getInstance();
    interpreter->addSearchPath("src");

    // The four spellings name one module, so its body runs once and "loads" stays at 1.
    for (const char* path : {"a.b", "a/b", "a/b.lua", "a.b.lua"}) EXPECT_FALSE(interpreter->require(path).isNil());
    EXPECT_EQ(interpreter->global("loads").to<int>(), 1);

    EXPECT_TRUE(run("require('a.b').fail()").isNil());
    // An exact match, made while the log holds just this failure. The path is relative to the
    // search path, without "src".
    EXPECT_EQ(log(), "[Error][Script] a/b.lua:3: boom <- a/b.lua:3 in fail <- text:1\n");
    // In turn a file that does not parse, a module that does not exist, and one that loads but
    // lacks the function. The log is not cleared between them, so the checks look for a part of
    // it.
    for (const auto& [module, complaint] : std::map<std::string, std::string>{
             {"a.broken", "a/broken.lua:1"}, {"a.absent", "'a.absent' not found"}, {"a.b", "no function \"create\""}}) {
        EXPECT_TRUE(interpreter->call(module, "create").isNil());
        EXPECT_THAT(log(), HasSubstr(complaint));
    }
}

}  // namespace
}  // namespace Testing
