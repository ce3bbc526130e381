#pragma once

#include <array>

#include "core/ui/UIWidget.h"
#include "screens/common/RollingExpBar.h"

namespace Tavin {
class ImageView;
}  // namespace Tavin

namespace Quillmoor {

class PetModel;

/// Fills what every pet view has in common, found by child names in whichever view it is given: name, quality band,
/// faction, stars, level, nature, experience bar and the six stats. It remembers the pet and view that it filled
/// last, so that a refresh of the same pet in the same view rolls the numbers and the bar, while another pet or view
/// shows them at once. Lives for the whole run; never shown itself.
class PetInfoUIHelper : public Creatable<PetInfoUIHelper, UIWidget> {
public:
    /// The set of child names: plain, "_New" or "_Delta" appended.
    enum Set { Former = 0, Latter = 1, Delta = 2 };
    static constexpr int kStats = 6;

    static PetInfoUIHelper* getInstance();
    bool init() override { return true; }

    /// `view` is a `PetInfoScene::View`, or 6 for the header. The flag has no effect.
    void updateViewWithPet(Widget* widget, PetModel* pet, int view, bool flag = false);
    /// Fills set 0 with `former`, set 1 with `latter` and set 2 with the differences.
    void updateViewWithTwoPet(Widget* widget, PetModel* former, PetModel* latter, int view, bool flag = false);
    void updateViewWithPetBasic(Widget* widget, PetModel* pet, int set, int view, bool flag = false);
    void addPropertyAction(Widget* widget, PetModel* pet, int set);
    void setProgress(ImageView* background, ImageView* fill, double exp, double maxExp);
    /// Whether the experience bar is still rolling.
    bool getProgressActionState() const;
    void clearData();
    static std::string getLableName(const std::string& name, int set);

    ImageView* imageJingYanTiaoBeiJing() const;
    ImageView* imageJingYanDangQian() const;
};

}  // namespace Quillmoor
