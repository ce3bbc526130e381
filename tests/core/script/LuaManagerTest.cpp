/*
 * Checks how C++ and Lua share objects, values and functions through the one LuaManager. Tests
 * push under a text key on one side and read it on the other, or start script modules as screens.
 * Weak pointers watch lifetimes, and runFrames frees what was only held until the end of the
 * frame, so its place between steps matters.
 */
#include "core/script/LuaHandler.h"
#include "core/tables/SettingModel.h"
#include "support/ScriptTest.h"
#include "support/Tables.h"

namespace Testing {
namespace {

using ::testing::HasSubstr;

class LuaManagerTest : public ScriptTest {
protected:
    Weak<Object> pushNew(const std::string& key) {
        scripts_->pushObject(key, Node::create());
        return scripts_->getObject(key);
    }

    LuaManager* scripts_ = LuaManager::getInstance();
};

TEST_F(LuaManagerTest, TheRegistryHoldsAnObjectUntilItIsReplacedOrPopped) {
    const Weak<Object> first = pushNew("k");
    runFrames();
    // The registry is the only holder by now, so pushing the same object must not free it on the
    // way, and a null push leaves it in place.
    scripts_->pushObject("k", first);
    scripts_->pushObject("k", nullptr);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->referenceCount(), 1);

    const Weak<Object> second = pushNew("k");
    EXPECT_FALSE(first);
    runFrames();
    // A popped object lives on until the next frames, so the caller has time to retain it.
    EXPECT_EQ(scripts_->popObject("k"), second.get());
    EXPECT_TRUE(second);
    runFrames();
    EXPECT_FALSE(second || scripts_->getObject("k"));
}

TEST_F(LuaManagerTest, APurgeDropsWhatOnlyTheRegistryHolds) {
    for (const char* key : {"keep", "keepHome", "[node]a"}) pushNew(key);
    scripts_->pushObject("held", scene());
    runFrames();
    // The key alone spares keepHome, while held survives because the scene has another holder.
    scripts_->purge();
    EXPECT_TRUE(scripts_->getObject("keepHome") && scripts_->getObject("held"));
    EXPECT_FALSE(scripts_->getObject("keep") || scripts_->getObject("[node]a"));
}

TEST_F(LuaManagerTest, BothSidesSeeTheSameValues) {
    scripts_->pushInt("k", 3);
    // The sum is 3 + 0 + 7, and the text it makes replaces the integer under "k", so getDouble
    // below answers its fallback instead of converting.
    lua(R"(local m = qm.LuaManager:getInstance()
           m:pushString("k", m:getInt("k") + m:getInt("none") + m:getInt("none", 7) .. m:getString("none")))");
    EXPECT_EQ(scripts_->getString("k"), "10");
    EXPECT_EQ(scripts_->getDouble("k", 0.5), 0.5);
}

TEST_F(LuaManagerTest, ArgumentsReachAScreenAsValues) {
    // Pasted into Lua source, this quote and bracket would end the call early; coming back
    // unchanged shows that arguments travel as values.
    const std::string hostile = "a'); error(\"x\n";
    ASSERT_TRUE(scripts_->showNode("gui/ui/buy/QuickBuy.lua", {2, hostile, nullptr, true, std::vector{1, 2}, scene()}));
    EXPECT_EQ(argumentsOfPanel("gui.ui.buy.QuickBuy"), "2, " + hostile + ", nil, true, [1, 2], tv.Node");
}

TEST_F(LuaManagerTest, AScreenThatFailsGivesNullAndNotItsEarlierNode) {
    writeModule("flaky", "return {create = function(works) assert(works, 'broke'); return tv.Node:create() end}");
    Node* node = scripts_->loadNodeFromFile("flaky", {true});
    ASSERT_TRUE(node);
    EXPECT_EQ(scripts_->getObject("[node]flaky"), node);

    // Without an argument works is nil and the assert raises, though "[node]flaky" was filled by
    // the run before.
    EXPECT_FALSE(scripts_->loadNodeFromFile("flaky"));
    EXPECT_FALSE(scripts_->loadNodeFromFile("gui.ui.buy.QuikBuy"));
    EXPECT_THAT(takeScriptErrors(), AllOf(HasSubstr("broke"), HasSubstr("QuikBuy' not found")));
}

TEST_F(LuaManagerTest, AHandlerGivesItsFunctionBack) {
    auto* engine = scripts_->engine();
    const int first = engine->keepFunction(lua("return function() return 1 end"));
    const int second = engine->keepFunction(lua("return function() return 2 end"));
    {
        LuaHandler holder;
        holder.registerHandler(first);
        // A holder owns one function, so a second registration releases the first, and its
        // destructor releases the last.
        holder.registerHandler(second);
        EXPECT_TRUE(engine->function(first).isNil());
        EXPECT_EQ(engine->function(holder.handler()).call().to<int>(), 2);
    }
    EXPECT_TRUE(engine->function(second).isNil());
}

TEST_F(LuaManagerTest, ScriptsReadTablesAndShareContainers) {
    setSetting(77, "[4, 5]");
    EXPECT_EQ(lua<int>("return qm.DataManager_Lua:getSettingModel(77):params()[2]"), 5);
    EXPECT_TRUE(lua("return qm.DataManager_Lua:getSettingModel('none')").isNil());

    // Sorted ids are 1, 2, 3 as the nil is not added; removing the first leaves 2, 3. That gives
    // size 2, id 2, id 3 under key 7 (also found as "7"), key 7, then nil.
    EXPECT_EQ(lua<std::string>(R"(
        local list, map = qm.ObjectVector:create(), qm.ObjectMap:create()
        for _, id in ipairs({3, 1, 2}) do list:push(qm.FontModel:createWithString('{"id": ' .. id .. '}')) end
        list:push(nil)
        list:sort(function(a, b) return a:id() < b:id() end)
        list:remove(0)
        map:insert(7, list:at(1))
        return list:size() .. list:at(0):id() .. map:at("7"):id() .. map:keys()[1] .. tostring(list:at(9)))"),
              "2237nil");
}

}  // namespace
}  // namespace Testing
