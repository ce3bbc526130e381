/*
 * Checks when reference-counted objects die, using a small type that reports its own destruction.
 * Weak pointers and the count of live objects show the moment: the end of a frame for a created
 * object nobody retains, or the release of its last holder.
 */
#include "engine/base/Factory.h"
#include "support/EngineTest.h"

namespace Testing {
namespace {

struct Thing : Creatable<Thing> {
    ~Thing() override {
        if (onDeath) onDeath();
    }
    bool init(bool succeeds = true) { return succeeds; }

    std::function<void()> onDeath;
};

using OwnershipTest = EngineTest;

TEST_F(OwnershipTest, AnObjectLivesToTheEndOfTheFrameOrAsLongAsItIsRetained) {
    const std::size_t before = Object::liveCount();
    EXPECT_FALSE(Thing::create(false));
    EXPECT_EQ(Object::liveCount(), before);

    const Weak<Thing> loose = Thing::create();
    Retained<Thing> holder = Thing::create();
    const Weak<Thing> held = holder;
    EXPECT_TRUE(loose);
    runFrames();
    EXPECT_FALSE(loose);

    // Assigning the object to its own holder must neither destroy it on the way nor leave an extra
    // count.
    holder = held.get();
    EXPECT_EQ(held->referenceCount(), 1);
    holder.reset();
    EXPECT_FALSE(held);
    EXPECT_EQ(Object::liveCount(), before);
}

TEST_F(OwnershipTest, ADestructorSeesItselfGoneAndMayMakeObjects) {
    Retained<Thing> holder = makeRetained<Thing>();
    const Weak<Thing> first = holder;
    Thing* second = Thing::create();
    holder->onDeath = [&] {
        EXPECT_FALSE(first);
        // The holder has to take the new pointer before it releases the old object, because that
        // object's destructor looks at it.
        EXPECT_EQ(holder.get(), second);
    };
    holder = second;

    Weak<Thing> heir;
    // The heir is made while frame-end cleanup may be under way; it must still be released by a
    // later frame.
    second->onDeath = [&] { heir = Thing::create(); };
    holder.reset();
    runFrames(2);
    EXPECT_FALSE(heir);
}

}  // namespace
}  // namespace Testing
