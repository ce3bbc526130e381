#pragma once

#include "core/Engine.h"
#include "core/seams/Seam.h"

namespace Quillmoor {

/// Brings the local models up to date with the events that a reply carries.
class ReplyEvents : public Seam<ReplyEvents> {
public:
    /// `events` is null for a reply that has none.
    virtual void apply(const Json::Value& /*events*/) {}
};

}  // namespace Quillmoor
