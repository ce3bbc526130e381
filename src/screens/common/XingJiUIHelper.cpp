#include "screens/common/XingJiUIHelper.h"

#include "engine/widgets/Text.h"

namespace Quillmoor {
namespace {

constexpr char kLitStar = '0';
constexpr char kUnlitStar = '1';
constexpr int kSpecialCount = 7;
constexpr const char* kSpecialPicture = "234";
/// More than a screen holds; the counts come from the server.
constexpr int kMostStars = 100;

}  // namespace

void XingJiUIHelper::draw(TextWidget* atlas, int total, int lit) const {
    if (!atlas) return;
    if (total == kSpecialCount) return atlas->setText(kSpecialPicture);

    const int litCount = std::clamp(lit, 0, kMostStars);
    const int unlitCount = std::clamp(total, litCount, kMostStars) - litCount;
    atlas->setText(std::string(litCount, kLitStar) + std::string(unlitCount, kUnlitStar));
}

}  // namespace Quillmoor
