/*
 * Registers actions, easing curves, armatures and particle systems with the script module, so that
 * scripts can build animations and run them on nodes. `bindMotion` passes the same module through
 * five binders, and each adds its own classes, tables or enumerations to it. The running of
 * actions goes onto the existing `Node` class, while the functions that make actions are gathered
 * in a table of their own. `Armature` and `ParticleSystem` name `Node` as their base, so this area
 * counts on `bindScene`, which `bindEngine` calls first.
 */
#include "engine/actions/Actions.h"
#include "engine/animation/Armature.h"
#include "engine/animation/ArmatureCache.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/script/Module.h"
#include "engine/script/bindings/EngineBindings.h"

namespace Tavin::Script {
namespace {

/// Gives the namespace of the same name a table: `tv.Actions:delay(1)`.
struct ActionMakers {};

// Splits the work in two: `Action` gets what describes a single action, and `Node` gets what
// starts, stops and finds actions. No way to create an `Action` is given here; scripts get theirs
// from the `Actions` table.
void bindRunning(Module& tv) {
    tv.add<Action>("Action")
        .method("duration", &Action::duration)
        .method("tag", &Action::tag)
        .method("setTag", &Action::setTag);

    // `extend` and not `add`, because `bindScene` has already added `Node` under its name. This
    // only hangs more methods on that class.
    tv.extend<Node>()
        .method("runAction", &Node::runAction)
        .method("stopAction", &Node::stopAction)
        .method("stopActionByTag", &Node::stopActionByTag)
        .method("stopAllActions", &Node::stopAllActions)
        .method("getActionByTag", &Node::getActionByTag)
        .method("runningActionCount", &Node::runningActionCount);
}

void bindActions(Module& tv) {
    // `ActionMakers` is empty and serves as the type to register, since a namespace can't be a
    // template argument. `scaleTo` and `scaleBy` each appear twice under one name: `overload`
    // picks the C++ signature, as a plain `&Actions::scaleTo` would be ambiguous. Scripts can thus
    // pass a duration with one factor, or with two.
    tv.add<ActionMakers>("Actions")
        .function("sequence", &Actions::sequence)
        .function("spawn", &Actions::spawn)
        .function("targeted", &Actions::targeted)
        .function("repeated", &Actions::repeat)  // "repeat" is a word of Lua's own.
        .function("forever", &Actions::forever)
        .function("eased", &Actions::eased)
        .function("tagged", &Actions::tagged)
        .function("call", &Actions::call)
        .function("show", &Actions::show)
        .function("hide", &Actions::hide)
        .function("removeSelf", &Actions::removeSelf)
        .function("place", &Actions::place)
        .function("delay", &Actions::delay)
        .function("moveBy", &Actions::moveBy)
        .function("moveTo", &Actions::moveTo)
        .function("scaleTo", overload<double, float>(&Actions::scaleTo))
        .function("scaleTo", overload<double, float, float>(&Actions::scaleTo))
        .function("scaleBy", overload<double, float>(&Actions::scaleBy))
        .function("scaleBy", overload<double, float, float>(&Actions::scaleBy))
        .function("rotateTo", &Actions::rotateTo)
        .function("rotateBy", &Actions::rotateBy)
        .function("fadeTo", &Actions::fadeTo)
        .function("fadeIn", &Actions::fadeIn)
        .function("fadeOut", &Actions::fadeOut)
        .function("animate", &Actions::animate);
}

// The strings are the names that scripts see, and the values come from the native enumerators. A
// curve added to `Ease` stays out of the scripts' reach until it gets a line here.
void bindEases(Module& tv) {
    tv.enumeration("Ease", {
                               {"Linear", Ease::Linear},
                               {"SineIn", Ease::SineIn},
                               {"SineOut", Ease::SineOut},
                               {"CubicIn", Ease::CubicIn},
                               {"CubicOut", Ease::CubicOut},
                               {"ExponentialIn", Ease::ExponentialIn},
                               {"ExponentialOut", Ease::ExponentialOut},
                               {"BackIn", Ease::BackIn},
                               {"BackOut", Ease::BackOut},
                               {"BounceIn", Ease::BounceIn},
                               {"BounceOut", Ease::BounceOut},
                               {"ElasticIn", Ease::ElasticIn},
                               {"ElasticOut", Ease::ElasticOut},
                           });
}

void bindArmatures(Module& tv) {
    using Looping = Armature::Looping;
    tv.enumeration("Looping",
                   {{"AsAuthored", Looping::AsAuthored}, {"Once", Looping::Once}, {"Forever", Looping::Forever}});

    // Marked as a singleton and not as creatable, so scripts work on the same cache as native
    // code.
    tv.add<ArmatureCache>("ArmatureCache")
        .singleton()
        .method("addFile", &ArmatureCache::addFile)
        .method("removeFile", &ArmatureCache::removeFile)
        .method("hasFile", &ArmatureCache::hasFile);

    // Values after a method pointer fill in trailing arguments that a script leaves out, because a
    // member pointer carries no default arguments. `play` without a looping mode therefore passes
    // `AsAuthored`, and `setCompletionHandler` without a handler passes null.
    tv.add<Armature, Node>("Armature")
        .creatable<std::string>()
        .method("play", &Armature::play, Looping::AsAuthored)
        .method("stop", &Armature::stop)
        .method("isPlaying", &Armature::isPlaying)
        .method("movement", &Armature::movement)
        .method("setCompletionHandler", &Armature::setCompletionHandler, nullptr);
}

void bindParticles(Module& tv) {
    // With `Node` as its base, a particle system is placed, shown and added to a parent by the
    // node methods, so just the emission is bound here. The string for creation has no default and
    // must be given.
    tv.add<ParticleSystem, Node>("ParticleSystem")
        .creatable<std::string>()
        .method("resetSystem", &ParticleSystem::resetSystem)
        .method("stopSystem", &ParticleSystem::stopSystem)
        .method("isEmitting", &ParticleSystem::isEmitting)
        .method("particleCount", &ParticleSystem::particleCount);
}

}  // namespace

void bindMotion(Module& tv) {
    bindRunning(tv);
    bindActions(tv);
    bindEases(tv);
    bindArmatures(tv);
    bindParticles(tv);
}

}  // namespace Tavin::Script
