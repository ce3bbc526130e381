#pragma once

#include <mutex>
#include <set>

#include "core/Engine.h"

namespace Quillmoor {

/// The steps of the guide that the player has finished. Any thread may call it, except for `isAvailable`.
class GuideManager : public Singleton<GuideManager> {
public:
    /// Posted whenever the player finishes a step, so that screens place the next one.
    static std::string messageKey() { return "New_Guide_Open"; }
    static void postMessage();

    bool isGuideFinished(const std::string& id) const;
    /// Whether the step is unfinished and its conditions hold. It reads the tables and the player: main thread only.
    bool isAvailable(const std::string& id) const;

    /// Takes the server's word for a step ("7"), a range ("101-104") or a list ("1-2-3").
    void addGuide(const std::string& text);
    /// Tells the screens and the server. The step stays finished even when the request fails.
    void finishGuide(const std::string& id);
    void clear();

private:
    /// Kept whole, since the server may name one of any width.
    struct Range {
        int first;
        int last;
    };

    mutable std::mutex mutex_;
    std::set<std::string> finished_;
    std::vector<Range> finishedRanges_;
};

}  // namespace Quillmoor
