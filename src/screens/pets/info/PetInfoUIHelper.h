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
    PetInfoUIHelper();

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

    ImageView* imageJingYanTiaoBeiJing() const { return bar_.background(); }
    ImageView* imageJingYanDangQian() const { return bar_.fill(); }
    const RollingExpBar& bar() const { return bar_; }

private:
    /// What one set of children showed last, in the order hp, attack, special attack, defence, special defence,
    /// speed.
    struct Shown {
        std::array<int, kStats> values{};
        std::array<int, kStats> rollTargets{};
        std::array<std::string, kStats> rollStates{};
        /// A roll still turning when the next one starts is taken off, so that two never write one label.
        std::array<Weak<Node>, kStats> rolls{};
    };

    void remember(PetModel* pet, int view);
    void showQualityBand(Widget* widget, const PetModel& pet, const std::string& suffix) const;
    void showFaction(Widget* widget, const PetModel& pet, const std::string& suffix) const;
    void showStars(Widget* widget, const PetModel& pet, const std::string& suffix) const;
    void showLevel(Widget* widget, const PetModel& pet, const std::string& suffix) const;
    void showNature(Widget* widget, const PetModel& pet, const std::string& suffix) const;
    void showExperience(Widget* widget, const PetModel& pet, int set, int view, const std::string& suffix);

    RollingExpBar bar_;
    /// Held, so that the comparison of identities never meets a freed pet.
    Retained<PetModel> lastPet_;
    /// The header's number, which no view has.
    int lastView_ = 6;
    bool restartBar_ = false;
    std::array<Shown, 2> shown_;
    Retained<PetModel> comparedFormer_;
    Retained<PetModel> comparedLatter_;
};

}  // namespace Quillmoor
