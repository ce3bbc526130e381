/*
 * Exercises both notification centres by letting handlers append marks to one string, which then
 * gives who was called and in what order. Subscriptions belong to a listener or, in scripts, to a
 * node, and end when that owner dies. Much of the work is in changes made while a message is being
 * delivered, when handlers destroy listeners, subscribe and post again.
 */
#include "core/notifications/ObserverManager.h"

#include "core/notifications/ObserverManager_Old.h"
#include "support/ScriptTest.h"

namespace Testing {
namespace {

class ObserverManagerTest : public ScriptTest {
protected:
    std::function<void()> note(const char* mark) {
        return [this, mark] { heard_ += mark; };
    }
    // Returns all that was heard since the last call, including marks from messages posted before
    // this one, and empties the string for the next check.
    std::string post(const std::string& name) {
        ObserverManager::postMessage(name);
        return std::exchange(heard_, "");
    }

    std::string heard_;
    // Held by pointer so that a test can destroy a listener at a chosen moment, even from inside a
    // handler.
    std::unique_ptr<ObserverListener> first_ = std::make_unique<ObserverListener>();
    std::unique_ptr<ObserverListener> second_ = std::make_unique<ObserverListener>();
};

TEST_F(ObserverManagerTest, EachKindHasItsOwnSubscribersWhoAreCalledInOrder) {
    ObserverManager::addObserver("X", first_.get(), note("a"));
    ObserverManager::addObserver("X", second_.get(), note("b"));
    ObserverManager::addObserver("X", first_.get(), note("c"));
    ObserverManager::addObserver("Y", second_.get(), note("y"));
    ObserverManager::addObserverString("X", first_.get(), [this](const std::string& text) { heard_ += text; });
    ObserverManager::addObserverRef("X", first_.get(), [this](Object* object) { heard_ += object ? "o" : "null"; });

    // The argument picks the kind: a text, an object or nothing. The plain message is posted last,
    // so its marks come after those of the other two.
    const auto postAllKinds = [this] {
        ObserverManager::postMessage("X", "text");
        ObserverManager::postMessage("X", scene());
        return post("X");
    };
    EXPECT_EQ(postAllKinds(), "textoabc");
    // The text and object handlers belong to this listener as well, as do "a" and "c"; only "b" is
    // left.
    first_.reset();
    EXPECT_EQ(postAllKinds(), "b");
    // Removes the subscribers of every listener under this name, while "Y" is untouched.
    ObserverManager::removeObserver("X");
    EXPECT_EQ(postAllKinds() + post("Y"), "y");
}

TEST_F(ObserverManagerTest, AHandlerMayRemoveAddAndPostAnything) {
    ObserverListener third;
    // The handler removes itself and goes on running, so its captures must outlive its
    // subscription. The inner post reaches "c" and the new "late", giving "(clate)"; the outer one
    // then skips the removed handler and calls both again. A subscriber added during a post is
    // thus reached by that same post.
    ObserverManager::addObserver("X", first_.get(), [&] {
        first_.reset();
        second_.reset();
        ObserverManager::addObserver("X", &third, note("late"));
        heard_ += "(";
        ObserverManager::postMessage("X");
        heard_ += ")";
    });
    ObserverManager::addObserver("X", second_.get(), note("removed"));
    ObserverManager::addObserver("X", &third, note("c"));
    EXPECT_EQ(post("X"), "(clate)clate");
}

TEST_F(ObserverManagerTest, ARemovedHandlerMayTakeAnotherListenerWithIt) {
    std::shared_ptr<ObserverListener> owned = std::move(second_);
    ObserverManager::addObserver("X", owned.get(), note("owned"));
    // The handler now holds the last reference to the other listener. Removing the handler
    // destroys that listener, which removes its own subscription while the first removal is still
    // under way.
    ObserverManager::addObserver("X", first_.get(), [owned = std::move(owned)] {});
    first_.reset();
    EXPECT_EQ(post("X"), "");
}

TEST_F(ObserverManagerTest, AScriptListensUntilItsNodeDiesOrItSaysSo) {
    // Two nodes are put on the scene given as the argument. One takes plain messages, the other
    // texts and objects, so the result shows whose subscriptions are left.
    lua(R"(heard, screen, plain = "", qm.LuaBasicNode:create(), tv.Node:create();
           (...):addChild(screen); (...):addChild(plain)
           qm.ObserverManager:addObserver("X", plain, function() heard = heard .. "plain " end)
           qm.ObserverManager:addObserverString("X", screen, function(text) heard = heard .. text .. " " end)
           qm.ObserverManager:addObserverRef("X", screen, function(node) heard = heard .. tv.typeOf(node) end)
           function postAll()
               heard = ""
               qm.ObserverManager:postMessage("X")
               qm.ObserverManager:postMessage("X", "text")
               qm.ObserverManager:postMessage("X", plain)
               return heard
           end)",
        {scene()});
    EXPECT_EQ(lua<std::string>("return postAll()"), "plain text tv.Node");

    lua("screen:removeFromParent()");
    // The removed node dies only once frames have run, and its two subscriptions go with it.
    runFrames();
    EXPECT_EQ(lua<std::string>("return postAll()"), "plain ");
    EXPECT_EQ(lua<std::string>("qm.ObserverManager:removeObserver_Lua(plain); return postAll() .. '.'"), ".");
}

TEST_F(ObserverManagerTest, TheOlderCentreFollowsTheSameRules) {
    auto* centre = ObserverManager_Old::getInstance();
    ObserverListener_Old stays;
    auto goes = std::make_unique<ObserverListener_Old>();
    // The payload is passed as a pointer and handed to this handler with the type it asked for.
    // The handler destroys the listener that comes next for the same key, so "gone" is never
    // heard.
    centre->addObserver<std::string>(ObserverKeyEquipmentReplaced, &stays, [&](std::string* id) {
        heard_ += *id;
        goes.reset();
    });
    centre->addObserver(ObserverKeyEquipmentReplaced, goes.get(), [this](void*) { heard_ += "gone"; });
    centre->addObserver(ObserverKeyPetInfoRefresh, &stays, [this](void* payload) { heard_ += payload ? "?" : "!"; });

    std::string id = "42";
    centre->postMessage(ObserverKeyEquipmentReplaced, &id);
    // Ends this listener's subscription to the one key only. The second "42" goes unheard, but the
    // message for the other key still arrives, with a null payload, and adds "!".
    centre->removeObserver(ObserverKeyEquipmentReplaced, &stays);
    centre->postMessage(ObserverKeyEquipmentReplaced, &id);
    centre->postMessage(ObserverKeyPetInfoRefresh);
    EXPECT_EQ(heard_, "42!");
}

}  // namespace
}  // namespace Testing
