#pragma once

#include <mutex>

#include "game/social/guide/GuideModel.h"

namespace Quillmoor {

/// The guide, as the Java overlay on the map sees it.
class GuideHelperForJava : public Singleton<GuideHelperForJava> {
public:
    // On the main thread

    /// Makes the step the current one. False, with no change, when the player is not due that step.
    bool initGuideModel(const std::string& guideId);
    /// Plays a step's dialogue in the game's view.
    void showGuide(const std::string& storyId);

    // On any thread. Without a current step the answer is 0, false or empty.

    bool isForced() const { return shown().isForced; }
    int getGuideDirection() const { return shown().direction; }
    double getGuidePercentX() const { return shown().percentX; }
    double getGuidePercentY() const { return shown().percentY; }
    std::vector<std::string> messages() const { return shown().messages; }

    void finishGuide(const std::string& guideId);
    bool isGuideFinished(const std::string& guideId) const;

private:
    /// A copy of the current step, since the main thread may purge its table at any time.
    struct Shown {
        bool isForced = false;
        int direction = 0;
        double percentX = 0;
        double percentY = 0;
        std::vector<std::string> messages;
    };

    Shown shown() const;

    Retained<GuideModel> currentGuide_;
    mutable std::mutex mutex_;
    Shown shown_;
};

}  // namespace Quillmoor
