#pragma once

#include <ctime>
#include <string>

namespace Quillmoor::Utils::Time {

/// How long ago a moment was, as a list shows it: "5秒前", "3分钟前", "2小时前", "4天前", and the date beyond five
/// days. 0 stands for "never" and gives the empty text. In seconds since the epoch, against the engine's clock.
std::string getTimeInElapseStyle(std::time_t time);

}  // namespace Quillmoor::Utils::Time
