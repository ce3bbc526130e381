/*
 * Draws one lineup position by showing and hiding widgets of the layout. Pet, lock and friend mark
 * are set by separate methods that do not call each other, so whoever changes the pet must also
 * update the mark.
 */
#include "screens/lineup/EmbattleCardPanel.h"

#include "engine/widgets/ImageView.h"
#include "engine/widgets/Text.h"
#include "game/pets/PetModel.h"
#include "game/pets/tables/FactionModel.h"
#include "game/pets/tables/RaceModel.h"

namespace Quillmoor {
namespace {

/// Above the tile that lies on the card.
constexpr int kMarkZOrder = 10000000;
constexpr float kMarkGlobalZOrder = 100000;
constexpr int kLockOutline = 3;

}  // namespace

void EmbattleCardPanel::initComponents() {
    imageXuanZhe_ = child<ImageView>("Image_XuanZhe");
    imageBeiJing_ = child<ImageView>("Image_BeiJing");
    imageXiBie_ = child<ImageView>("Image_XiBie");
    imageZhuZhan_ = child<ImageView>("Image_ZhuZhan");
    labelMingZi_ = child<Text>("Label_MingZi");
    imageSuo_ = child<ImageView>("Image_Suo");
    labelSuo_ = child<Text>("Label_Suo");
    imageZhuZhan_->setVisible(false);
    imageXuanZhe_->setVisible(false);
    imageSuo_->setVisible(false);
    labelSuo_->setVisible(false);
    imageBeiJing_->setVisible(true);
    sourceType_ = SourceType::None;
    // Starts the card without a tile, since the user data is where the screen keeps it.
    setUserData(nullptr);
}

// Switches between the empty picture and the background. An absent faction or race leaves the
// former icon or name in place.
void EmbattleCardPanel::updateCardWithPet(PetModel* pet) {
    if (!pet) {
        imageXuanZhe_->setVisible(true);
        imageBeiJing_->setVisible(false);
        return;
    }
    imageXuanZhe_->setVisible(false);
    if (const FactionModel* faction = pet->factionModel()) imageXiBie_->setPicture(faction->icon());
    if (const RaceModel* race = pet->race()) labelMingZi_->setText(race->chineseName());
    imageBeiJing_->setVisible(true);
}

void EmbattleCardPanel::setLocked(bool locked, int level) {
    isLocked_ = locked;
    imageSuo_->setVisible(locked);
    labelSuo_->setVisible(locked);
    // The text keeps its old level while hidden; every new lock writes it afresh.
    if (!locked) return;
    labelSuo_->setOutline(Colors::Black, kLockOutline);
    labelSuo_->setText(std::to_string(level) + "級解鎖");
}

void EmbattleCardPanel::set_pet(PetModel* pet) {
    pet_ = pet;
}

void EmbattleCardPanel::set_sourceType(SourceType type) {
    if (type == SourceType::None || type == SourceType::Own) imageZhuZhan_->setVisible(false);
    if (type == SourceType::Friend) imageZhuZhan_->setVisible(true);
    // Raised in both orders, because the global one decides across branches of the node tree.
    imageZhuZhan_->setLocalZOrder(kMarkZOrder);
    imageZhuZhan_->setGlobalZOrder(kMarkGlobalZOrder);
    sourceType_ = type;
}

}  // namespace Quillmoor
