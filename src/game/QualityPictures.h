#pragma once

#include <string>

/// The paths of the pictures that come in a colour for each quality. A quality outside 1 to 6 gives the empty path.
namespace Quillmoor::QualityPictures {

/// The common picture whose name is the pattern with the quality's colour word for "%s".
std::string find(const char* pattern, int quality);

inline std::string frame(int quality) {
    return find("PinZhi/FangKuang_%s.png", quality);
}

inline std::string background(int quality) {
    return find("PinZhi/JingLingTouXiang%sDi.png", quality);
}

inline std::string chipFrame(int quality) {
    return find("PinZhi/SuiPian_%s.png", quality);
}

}  // namespace Quillmoor::QualityPictures
