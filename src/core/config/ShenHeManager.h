#pragma once

#include "core/config/Config.h"
#include "engine/base/Singleton.h"

namespace Quillmoor {

/// Review mode: the build that an app store's reviewers get, which plays on one fixed server and hides some things.
class ShenHeManager : public Tavin::Singleton<ShenHeManager> {
public:
    /// Decided by the channel, once, on first use.
    bool isShenHe() const { return isShenHe_; }

private:
    static constexpr const char* kReviewChannel = "10428";

    bool isShenHe_ = Config::Product::Channel == kReviewChannel;
};

}  // namespace Quillmoor
