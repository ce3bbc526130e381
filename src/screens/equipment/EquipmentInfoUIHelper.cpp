/*
 * Maps a view number to its script module, registry key and notification, and fills a pet's header
 * with its name, pictures, level, stars and experience. The screen looks a view up here before it
 * loads a body or tells that body of another piece. The header is filled child by child, and a
 * child that the node lacks is skipped, so layouts with different parts can share the code.
 */
#include "screens/equipment/EquipmentInfoUIHelper.h"

#include "core/config/Config.h"
#include "core/tables/Resources.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/Text.h"
#include "game/pets/PetModel.h"
#include "game/pets/tables/CharacterModel.h"
#include "game/pets/tables/FactionModel.h"
#include "game/pets/tables/RaceModel.h"
#include "screens/common/RollingExpBar.h"
#include "screens/common/XingJiUIHelper.h"

namespace Quillmoor {
namespace {

using ViewInfo = EquipmentInfoUIHelper::ViewInfo;

/// By view number, from 1.
constexpr ViewInfo kViewInfo[EquipmentInfoUIHelper::kViews] = {
    {"601", "gui.ui.equipment.XiangQing", "[model]EquipmentInfo", "infoEquipment"},
    {"602", "gui.ui.equipment.QiangHua", "[model]EquipmentUpgrade", "upgradeEquipment"},
    {"603", "gui.ui.equipment.JinJie", "[model]EquipmentAdvance", "advanceEquipment"},
    // Refining is feature 606, although jump 604 opens it.
    {"606", "gui.ui.equipment.XiLianNew", "[model]EquipmentXiLian", "XiLianEquipment"},
    {"604", "gui.ui.equipment.GaiZao", "[model]EquipmentGaiZao", "gaiZaoEquipment"},
    {"605", "gui.ui.equipment.Composite", "[model]EquipmentHeCheng", "HeChengEquipment"},
};

constexpr const char* kPositionPicture = "equipment/%s";
constexpr int kPercent = 100;

void showPosition(Node* header, const PetModel& pet) {
    auto* picture = header->find<ImageView>("Image_WeiZhi");
    const auto& names = Config::Pet::PetPositionImages;
    const int position = pet.position();
    // Positions run from 1 and the names from index 0, so position 3 takes names[2]. Position 0,
    // or one past the list, leaves the picture as it was.
    if (!picture || position < 1 || position > std::ssize(names)) return;
    picture->setPicture(findResource(ResourceKind::OtherPicture, formatText(kPositionPicture, names[position - 1])));
}

// The bar and the percent are looked up inside the background and drop out with it; the figure is
// looked up from the header and is written either way.
void showExperience(Node* header, const PetModel& pet) {
    // A record without a maximum shows an empty bar and 0 percent.
    const int maxExp = pet.maxExp();
    if (auto* background = header->find<ImageView>("Image_JingYanTiaoBeiJing")) {
        RollingExpBar bar;
        bar.setImages(background, background->find<ImageView>("Image_JingYanDangQian"));
        bar.jumpTo(pet.exp(), maxExp);
        if (auto* percent = background->find<TextWidget>("Label_JingYanBaiFenBi")) {
            // Multiplying first keeps the integer division useful: 45 of 120 gives 4500 / 120 =
            // 37, where 45 / 120 would already be 0.
            percent->setText(formatText("%d%%", maxExp > 0 ? pet.exp() * kPercent / maxExp : 0));
        }
    }
    if (auto* figure = header->find<TextWidget>("BitmapLabel_JingYanZhi")) {
        figure->setText(formatText("%d/%d", pet.exp(), maxExp));
    }
}

}  // namespace

// The number is the only link to a row, so the table must keep the enum's order: view 4 reads
// entry 3. The screen tests for null before it uses the result.
const ViewInfo* EquipmentInfoUIHelper::viewInfo(int view) {
    if (view < Information || view > Compose) return nullptr;
    return &kViewInfo[view - Information];
}

// Made on the first call; the static keeps its hold on the object afterwards.
EquipmentInfoUIHelper* EquipmentInfoUIHelper::getInstance() {
    static const Retained<EquipmentInfoUIHelper> instance{EquipmentInfoUIHelper::create()};
    return instance.get();
}

void EquipmentInfoUIHelper::updateViewWithPet(Node* node, PetModel* pet) const {
    if (!node || !pet) return;
    // A species, faction or nature that the tables lack leaves its name or picture as it was.
    if (auto* name = node->find<Text>("Label_MingZi"); name && pet->race()) name->setText(pet->race()->chineseName());
    if (auto* faction = node->find<ImageView>("Image_XiBie"); faction && pet->factionModel())
        faction->setPicture(pet->factionModel()->icon());
    if (auto* nature = node->find<ImageView>("Image_XingGe"); nature && pet->characterModel())
        nature->setPicture(pet->characterModel()->nameIcon());
    // A header may name its level label either way; each one found gets the level.
    for (const char* name : {"BitmapLabel_JingLingDengJi", "BitmapLabel_DengJi"}) {
        if (auto* level = node->find<TextWidget>(name)) level->setText(std::to_string(pet->level()));
    }
    if (auto* stars = node->find<TextWidget>("AtlasLabel_JingLingJieShu"))
        XingJiUIHelper::getInstance()->draw(stars, pet->stair());
    showPosition(node, *pet);
    showExperience(node, *pet);
}

}  // namespace Quillmoor
