#pragma once

#include "core/Engine.h"

namespace Quillmoor {

class Fight;

/// Settles a finished battle with the server, in the way of its mode.
class FightSettlement {
public:
    /// Writes the report as the battle stands now.
    explicit FightSettlement(Fight* fight);

    /// False for a battle without a configuration, and for a mode that posts nothing.
    bool hasRequest() const { return hasRequest_; }
    /// Posts the report. The reply's rewards are received and its results handed to the scripts, or its refusal is
    /// shown as a toast; then `onSettled` is called.
    void post(std::function<void()> onSettled) const;

    /// The script module of the panel that shows the result. It takes the stars as a text.
    std::string resultPanel() const;
    int star() const { return star_; }

private:
    Retained<Fight> fight_;
    bool hasRequest_ = false;
    std::string path_;
    Json::Value params_;
    int star_ = 0;
};

}  // namespace Quillmoor
