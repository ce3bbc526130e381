#pragma once

#include <array>

#include "core/Engine.h"

namespace Quillmoor {

/// Downloads the draw state and tells whether a free draw waits. The draws themselves are the scripts' requests.
class LotteryManager : public Object, public Singleton<LotteryManager> {
public:
    using Callback = std::function<void(bool succeeded, const std::string& message)>;

    /// The kinds whose free draws the home screen announces, in the order in which they are asked.
    static constexpr std::array<const char*, 3> kFreeDrawKinds{"10001", "20001", "30001"};
    /// The preference that holds the day of the month of the latest draw state.
    static constexpr const char* kDrawDayKey = "choujiang";

    /// A reply without data changes nothing.
    void downloadLotteryInfo(Callback callback);
    /// One of those kinds can draw for free now, by the server's clock. A kind without a row is passed over.
    bool hasFreeItem() const;
};

}  // namespace Quillmoor
