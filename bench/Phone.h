#pragma once

#include "engine/java/Activity.h"
#include "support/Folders.h"

namespace Bench {

/// An activity that answers every question with one temporary folder, so that the game keeps its files there.
struct Phone : Tavin::Java::Side {
    Phone() {
        Tavin::Java::setSide(this);
        Tavin::Java::keepActivity(Tavin::Java::Ref{std::make_shared<Tavin::Java::Peer>()});
    }

    Tavin::Java::Value perform(const Tavin::Java::Request& /*request*/) override { return folder.path().string(); }

    Testing::TemporaryFolder folder;
};

}  // namespace Bench
