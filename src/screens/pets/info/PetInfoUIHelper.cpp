/*
 * Fills pet views by looking up children by name, and remembers the stats shown so that later
 * changes can roll. The update methods lead to `updateViewWithPetBasic`, which handles one set of
 * children at a time: text and pictures first, then the experience bar, then the stats. The plain
 * set must be filled before the "_New" one, because its fill runs `remember`, which clears the old
 * figures on a change of pet or view and decides whether the bar jumps or rolls. This state sits
 * in a single shared instance, so filling one view affects how the next is shown.
 */
#include "screens/pets/info/PetInfoUIHelper.h"

#include "core/config/Config.h"
#include "core/script/Dialog.h"
#include "core/services/Sounds.h"
#include "core/tables/Resources.h"
#include "core/timers/AddNum.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/Text.h"
#include "game/pets/PetModel.h"
#include "game/pets/PropertyModel.h"
#include "game/pets/tables/CharacterModel.h"
#include "game/pets/tables/FactionModel.h"
#include "game/pets/tables/RaceModel.h"
#include "screens/common/XingJiUIHelper.h"

namespace Quillmoor {
namespace {

/// The views, as `PetInfoScene::View` numbers them; the header passes its own.
constexpr int kLevelUpView = 2;
constexpr int kEvolutionView = 4;
// Not 0, so that a stat already shown as 0 counts as shown and rolls up from there.
constexpr int kNothingShown = -1;
/// A nature of this quality is a good one, and is written in yellow.
constexpr int kGoodNature = 2;

constexpr const char* kQualityBand = "Image_ShuXingXinXi";
constexpr const char* kQualityBandPicture = "PinZhi/ChenDi_%sSeJianBian.png";
constexpr const char* kStarWordsPicture = "pet/XingJiWenZi_%dXing.png";
constexpr const char* kGoodNaturePicture = "resource/images/pet/XingGeCiBangJin.png";
constexpr const char* kNaturePicture = "resource/images/pet/XingGeChiPang.png";

/// The stat labels in the order of the remembered figures, with the field each shows.
struct StatLabel {
    const char* number;
    const char* delta;
    // A pointer to the getter, which lets one loop read the six stats from any `PropertyModel`.
    double (PropertyModel::*value)() const;
};
// The position of a row is also its index in the arrays of `Shown`, so a row moved here moves its
// remembered figure too.
constexpr std::array<StatLabel, PetInfoUIHelper::kStats> kStatLabels{{
    {"BitmapLabel_XueLiang", "Label_XueLiang", &PropertyModel::hp},
    {"BitmapLabel_PuGong", "Label_PuGong", &PropertyModel::attack},
    {"BitmapLabel_TeGong", "Label_TeGong", &PropertyModel::specialAttack},
    {"BitmapLabel_PuFang", "Label_PuFang", &PropertyModel::defend},
    {"BitmapLabel_TeFang", "Label_TeFang", &PropertyModel::specialDefend},
    {"BitmapLabel_SuDu", "Label_SuDu", &PropertyModel::speed},
}};

// Gives null for a null widget, a missing child or a child of another type. The fillers rely on
// this to skip whatever a view does not have.
template <class T>
T* childOf(Node* widget, const std::string& name) {
    return widget ? dynamic_cast<T*>(widget->getChildByName(name)) : nullptr;
}

/// Stats come from tables and may be of any size.
int wholePart(double value) {
    return truncated(value);
}

}  // namespace

// The arrays start out as zeros, which would pass for figures already shown; clearing them makes
// the first fill write the numbers directly.
PetInfoUIHelper::PetInfoUIHelper() {
    clearData();
}

PetInfoUIHelper* PetInfoUIHelper::getInstance() {
    // Kept for the whole run, as the figures that it remembers are.
    static const Retained<PetInfoUIHelper> instance{PetInfoUIHelper::create()};
    return instance.get();
}

// For example, "Label_XueLiang" with `Delta` becomes "Label_XueLiang_Delta". Any other number
// leaves the name plain, and an empty name yields the bare suffix.
std::string PetInfoUIHelper::getLableName(const std::string& name, int set) {
    switch (set) {
        case Latter: return name + "_New";
        case Delta: return name + "_Delta";
        default: return name;
    }
}

// Forgets the figures, so that the next fill writes them at once instead of rolling from those of
// another pet or view. A roll state that already has a value is left as it is.
void PetInfoUIHelper::clearData() {
    for (Shown& shown : shown_) {
        shown.values.fill(kNothingShown);
        shown.rollTargets.fill(0);
        for (std::string& state : shown.rollStates) {
            if (state.empty()) state = AddNum::kStop;
        }
    }
}

bool PetInfoUIHelper::getProgressActionState() const {
    return bar_.isRunning();
}

void PetInfoUIHelper::updateViewWithPet(Widget* widget, PetModel* pet, int view, bool /*flag*/) {
    updateViewWithPetBasic(widget, pet, Former, view);
}

void PetInfoUIHelper::updateViewWithTwoPet(Widget* widget, PetModel* former, PetModel* latter, int view,
                                           bool /*flag*/) {
    if (!former && !latter) {
        logLine("Error: both former and latter pet is null");
        return;
    }
    // A single pet stands in for the missing one, so both sides look alike and the differences
    // read "(+0)".
    if (!former) former = latter;
    if (!latter) latter = former;
    // Set before the two fills, because `showLevel` reads the former pet while they run.
    comparedFormer_ = former;
    comparedLatter_ = latter;
    updateViewWithPetBasic(widget, former, Former, view);
    updateViewWithPetBasic(widget, latter, Latter, view);

    const Retained<PropertyModel> before{former->getFinalProperty()};
    const Retained<PropertyModel> after{latter->getFinalProperty()};
    if (!before || !after) return;
    for (const StatLabel& stat : kStatLabels) {
        if (auto* label = childOf<TextWidget>(widget, getLableName(stat.delta, Delta))) {
            // The format always writes a sign: 120 against 131 gives "(+11)", and a fall of 4
            // gives "(-4)".
            label->setText(formatText("(%+.0f)", (*after.*stat.value)() - (*before.*stat.value)()));
        }
    }
}

// Compares pets by identity, so a second object for the same pet counts as another pet.
// `restartBar_` is decided afresh at each call: a repeated fill of the same pet and view leaves it
// false, and the bar rolls.
void PetInfoUIHelper::remember(PetModel* pet, int view) {
    restartBar_ = pet != lastPet_.get();
    if (restartBar_) {
        clearData();
        lastPet_ = pet;
    }
    if (view != lastView_) {
        clearData();
        lastView_ = view;
        restartBar_ = true;
    }
}

void PetInfoUIHelper::updateViewWithPetBasic(Widget* widget, PetModel* pet, int set, int view, bool /*flag*/) {
    if (!widget || !pet) return;
    // Only the plain set is remembered. In a comparison the second pet would otherwise look like a
    // change and wipe the figures just shown for the first.
    if (set == Former) remember(pet, view);
    const std::string suffix = getLableName("", set);

    showQualityBand(widget, *pet, suffix);
    if (auto* name = childOf<Text>(widget, "Label_MingZi" + suffix); name && pet->race()) {
        name->setText(pet->race()->chineseName());
    }
    showFaction(widget, *pet, suffix);
    showStars(widget, *pet, suffix);
    showLevel(widget, *pet, suffix);
    showNature(widget, *pet, suffix);
    showExperience(widget, *pet, set, view, suffix);
    addPropertyAction(widget, pet, set);
}

// Qualities count from 1 and the colour table from 0, so quality 1 takes the first name. A pet
// without a race gets 0 and leaves the band as it was.
void PetInfoUIHelper::showQualityBand(Widget* widget, const PetModel& pet, const std::string& suffix) const {
    const int quality = pet.race() ? pet.race()->quality() : 0;
    // Only the six qualities have a colour.
    if (quality < 1 || quality > static_cast<int>(Config::Pet::QualityColorNamesPinYin.size())) return;
    const std::string picture =
        findResource(ResourceKind::CommonPicture,
                     formatText(kQualityBandPicture, Config::Pet::QualityColorNamesPinYin[quality - 1]));
    // Two spellings of the child's name are tried. With "_New" they are "Image_ShuXingXinXi_New"
    // and "Image_ShuXingXinXi__New"; for the plain set the second one ends in an underscore.
    for (const std::string& name : {kQualityBand + suffix, std::string{kQualityBand} + "_" + suffix}) {
        if (auto* band = childOf<ImageView>(widget, name)) band->setPicture(picture);
    }
}

void PetInfoUIHelper::showFaction(Widget* widget, const PetModel& pet, const std::string& suffix) const {
    Widget* area = childOf<Widget>(widget, "Panel_XiBie" + suffix);
    if (area) {
        area->setTouchEnabled(true);
        area->onTap([] {
            playSound(Sound::kButton);
            Utils::Dialog::showAttributeDialog();
        });
    }
    // The badge is looked up inside the faction area if the view has one, otherwise in the view
    // itself.
    auto* badge = childOf<ImageView>(area ? area : widget, "Image_XiBie" + suffix);
    if (badge && pet.factionModel()) badge->setPicture(pet.factionModel()->icon());
}

void PetInfoUIHelper::showStars(Widget* widget, const PetModel& pet, const std::string& suffix) const {
    for (const char* name : {"AtlasLabel_JieShu", "AtlasLabel_JieShuShengXing"}) {
        if (auto* stars = childOf<TextWidget>(widget, name + suffix))
            XingJiUIHelper::getInstance()->draw(stars, pet.stair());
    }
    // The star count is part of the file name: a stair of 3 asks for "pet/XingJiWenZi_3Xing.png".
    if (auto* words = childOf<ImageView>(widget, "Image_JieShuWenZi" + suffix)) {
        words->setPicture(findResource(ResourceKind::OtherPicture, formatText(kStarWordsPicture, pet.stair())));
    }
}

void PetInfoUIHelper::showLevel(Widget* widget, const PetModel& pet, const std::string& suffix) const {
    // An evolution keeps the level: both sides show the pet's own.
    const int level = lastView_ == kEvolutionView && comparedFormer_ ? comparedFormer_->level() : pet.level();
    for (const char* name : {"BitmapLabel_JingLingDengJi", "BitmapLabel_DengJi"}) {
        if (auto* label = childOf<TextWidget>(widget, name + suffix)) label->setText(std::to_string(level));
    }
}

void PetInfoUIHelper::showNature(Widget* widget, const PetModel& pet, const std::string& suffix) const {
    // Without a nature the label and pictures keep what they showed before.
    const CharacterModel* nature = pet.characterModel();
    if (!nature) return;
    const bool good = nature->quality() == kGoodNature;
    if (auto* label = childOf<Text>(widget, "Label_JingHuaXingGe" + suffix)) {
        label->setText(nature->name());
        label->setTextColor(good ? Colors::Yellow : Colors::White);
    }
    // The pictures do not depend on the label: a view may show the nature by its picture alone.
    if (!childOf<Node>(widget, "image" + suffix)) return;
    // Reached only if the view has the "image" child, so "Image_23" alone is not touched.
    for (const char* name : {"image", "Image_23"}) {
        if (auto* picture = childOf<ImageView>(widget, name + suffix)) {
            picture->setPicture(good ? kGoodNaturePicture : kNaturePicture);
        }
    }
}

// There is one bar, and it belongs to the plain set: a "_New" fill writes its own "350/1200" text
// but neither moves the bar nor swaps its images. Views other than the level-up one stop the bar
// and still get the text.
void PetInfoUIHelper::showExperience(Widget* widget, const PetModel& pet, int set, int view,
                                     const std::string& suffix) {
    if (set == Former) {
        bar_.setImages(childOf<ImageView>(widget, "Image_JingYanTiaoBeiJing"),
                       childOf<ImageView>(widget, "Image_JingYanDangQian"));
    }
    if (view != kLevelUpView) {
        bar_.stop();
    } else if (set == Former) {
        setProgress(bar_.background(), bar_.fill(), pet.exp(), pet.maxExp());
    }
    if (auto* figure = childOf<TextWidget>(widget, "BitmapLabel_JingYanZhi" + suffix)) {
        figure->setText(formatText("%d/%d", pet.exp(), pet.maxExp()));
    }
}

// Follows the last decision of `remember`: another pet or view makes the bar jump, so that it does
// not roll from figures that were not this pet's.
void PetInfoUIHelper::setProgress(ImageView* background, ImageView* fill, double exp, double maxExp) {
    bar_.setImages(background, fill);
    if (restartBar_) {
        bar_.jumpTo(exp, maxExp);
    } else {
        bar_.rollTo(exp, maxExp);
    }
}

void PetInfoUIHelper::addPropertyAction(Widget* widget, PetModel* pet, int set) {
    // `shown_` has places for these two sets alone; `Delta` would index past its end.
    if (set != Former && set != Latter) return;
    const Retained<PropertyModel> property{pet ? pet->getFinalProperty() : nullptr};
    if (!widget || !property) return;
    Shown& shown = shown_[set];
    for (std::size_t stat = 0; stat < kStatLabels.size(); ++stat) {
        auto* label = childOf<TextWidget>(widget, getLableName(kStatLabels[stat].number, set));
        if (!label) continue;
        const int value = wholePart((*property.*kStatLabels[stat].value)());
        // The first figure after a clear is written at once. Later ones roll: 250 followed by 262
        // turns the label from 250 to 262.
        if (shown.values[stat] == kNothingShown) {
            label->setText(std::to_string(value));
        } else {
            if (Node* previous = shown.rolls[stat].get()) previous->removeFromParent();
            AddNum* roll = AddNum::create();
            // The helper becomes the roll's parent and so keeps it alive; `rolls` holds it weakly
            // and reads null once it is gone.
            addChild(roll);
            shown.rolls[stat] = roll;
            shown.rollTargets[stat] = value;
            roll->openNumChange(shown.values[stat], value, label, shown.rollStates[stat], false);
        }
        // Stored at once, while the roll may still be turning. If 270 comes during the roll from
        // 250 to 262, the next roll starts at 262, not at the number then on screen.
        shown.values[stat] = value;
    }
}

}  // namespace Quillmoor
