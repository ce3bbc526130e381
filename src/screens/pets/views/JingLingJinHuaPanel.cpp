/*
 * Shows a pet beside the form it evolves into, with the choice between branches, the costs and the
 * evolve button, and plays a three-stage effect after an evolution. updateViewWithPet stores the
 * pair, refills nextEvolutionPets_ and rebuilds the choices. It then loads the pair at once or, if
 * setJinJieButton has announced an evolution and given a layer, plays the stages first and loads
 * the pair at their end. Tap callbacks read the stored pair and list, and a tap on a choice goes
 * through updateViewWithPet again. Where both pets are the same object, there is no further form
 * to show.
 */
#include "screens/pets/views/JingLingJinHuaPanel.h"

#include "core/config/Config.h"
#include "core/config/ShenHeManager.h"
#include "core/script/LuaManager.h"
#include "core/services/DeviceManager.h"
#include "core/services/Sounds.h"
#include "core/tables/Resources.h"
#include "engine/animation/Armature.h"
#include "engine/scene/Stage.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/Text.h"
#include "game/pets/PetModel.h"
#include "game/player/conditions/ConditionList.h"
#include "screens/common/PetFootAndBodyEffect.h"
#include "screens/common/PetSprite.h"
#include "screens/common/tiles/JingLingTouXiangPanel.h"
#include "screens/pets/info/PetInfoScene.h"
#include "screens/pets/info/PetInfoUIHelper.h"

namespace Quillmoor {
namespace {

constexpr const char* kLayout = "JingLing_JinHua.json";
constexpr const char* kCostSlotPrefix = "Panel_SuoXuWuPin_";
constexpr const char* kChoicePrefix = "Button_JinHuaXuanZhe_";

constexpr const char* kHint = "7星精靈才可進化";
constexpr float kHintSize = 23;
constexpr Vec2 kHintPosition{80, 100};

constexpr const char* kChosenFrame = "pet/JinHua_XuanZhong.png";
constexpr float kChosenFrameScale = 1.07F;
/// Two or more next species make a branch.
constexpr std::size_t kBranching = 2;

constexpr int kSpriteZOrder = 30;
constexpr float kSpriteScale = 1.3F;
/// The pet stands beside its preview, or alone in the middle when it evolves no further.
constexpr Vec2 kLeftBesidePreview{58, 45};
constexpr Vec2 kLeftAlone{350, 45};
constexpr float kCostScale = 0.8F;
constexpr Vec2 kHaloOffset{5, 3};

constexpr const char* kPreviewScript = "gui.ui.pet.EvolutionPreview";
constexpr int kPreviewZOrder = 1000;
constexpr const char* kHelpScript = "gui.ui.dialogs.ShuoMingDialog";
/// The explanation of evolving among those that the help dialog knows.
constexpr const char* kHelpTopic = "12";
constexpr int kHelpZOrder = 1000;
constexpr const char* kResultScript = "gui.ui.choujiang.getCompletePet.lua";
/// Where the result script finds the evolved pet.
constexpr const char* kResultKey = "CompletePet";
constexpr int kResultZOrder = 30;

constexpr float kNarrowChoiceShift = 40;
constexpr float kNarrowChoiceBackingShift = 10;
constexpr Vec2 kNarrowHelpShift{70, 30};

/// Each stage of the effect: its sheet, its frames and how its place is stretched from the picture it plays over.
struct EffectStage {
    const char* sheet;
    const char* frames;
    Vec2 stretch;
};
// Played in this order by index, 0 to 2, over the left picture, the middle and the right picture.
constexpr std::array kStages{
    EffectStage{"uieffect/pet/revolution/1.plist", "Pet_Revolution_1/%03d.png", {1, 2.1F}},
    EffectStage{"uieffect/pet/revolution/2.plist", "Pet_Revolution_2/%03d.png", {1, 1.008F}},
    EffectStage{"uieffect/pet/revolution/3.plist", "Pet_Revolution_3/%03d.png", {1.025F, 2.3F}},
};
constexpr int kEffectZOrder = 1000;

// The index is appended as it is: the prefix "Panel_SuoXuWuPin_" and 2 give "Panel_SuoXuWuPin_2".
std::string numbered(const char* prefix, int index) {
    return prefix + std::to_string(index);
}

}  // namespace

bool JingLingJinHuaPanel::init() {
    return initWithJson(findResource(ResourceKind::Layout, kLayout));
}

// bindChildren has to come first, since the other steps use what it finds without a check of their
// own.
void JingLingJinHuaPanel::initComponents() {
    bindChildren();
    addHint();
    wireChoices();
    wirePreviewAndHelp();
    jinJieButtonEffect();
    if (DeviceManager::getInstance()->isNarrowScreen()) moveForNarrowScreen();
    // Either label may be missing from the layout, hence the check on each.
    if (ShenHeManager::getInstance()->isShenHe()) {
        for (const char* name : {"BitmapLabel_LV", "BitmapLabel_LV_New"}) {
            if (Node* label = root()->find(name)) label->setVisible(false);
        }
    }
}

void JingLingJinHuaPanel::bindChildren() {
    buttonJinHua_ = child<Button>("Button_JinHua");
    // Both lists are filled by appending, so a position in the list equals the number in the
    // node's name. Run this once per view: a second run would append the same nodes again.
    for (int slot = 0; slot < kCostSlots; ++slot)
        panelsSuoXuWuPin_.emplace_back(child(numbered(kCostSlotPrefix, slot)));
    for (int choice = 0; choice < kChoices; ++choice) {
        panelsJinHuaXuanZhe_.emplace_back(child<Button>(numbered(kChoicePrefix, choice)));
    }
    panelXinXiLeft_ = child("Panel_XinXi_Left");
    panelXinXiRight_ = child("Panel_XinXi_Right");
    panelLeft_ = child("Panel_Left");
    panelRight_ = child("Panel_Right");
    panelKongZhi_ = child("Panel_KongZhi");
    panelFenZhi_ = child("Panel_FenZhi");
    nodeSprite_ = child("Node_AnimateSprite");
    nodeSpriteNew_ = child("Node_AnimateSprite_New");
}

void JingLingJinHuaPanel::addHint() {
    Text* hint = Text::create(kHint, Config::Font::cch, kHintSize);
    hint->setColor(Colors::White);
    hint->setPosition(kHintPosition);
    // As a child of the button the hint moves with it, and its position counts from the button's
    // corner.
    buttonJinHua_->addChild(hint);
}

void JingLingJinHuaPanel::wireChoices() {
    for (int choice = 0; choice < kChoices; ++choice) {
        // The list of next species is read at the tap, not here: it is still empty when the
        // buttons are wired and changes with the pet shown.
        panelsJinHuaXuanZhe_[choice]->onTap([view = Weak{this}, choice] {
            // A button without a next species is left silent.
            if (!view || choice >= static_cast<int>(view->nextEvolutionPets_.size())) return;
            playSound(Sound::kButton);
            // The pet stays and only its preview changes, which also moves the highlight and
            // brings up the other branch's costs.
            view->updateViewWithPet(view->currentPet_, view->nextEvolutionPets_[choice]);
        });
    }
}

void JingLingJinHuaPanel::wirePreviewAndHelp() {
    nodeSpriteNew_->setTouchEnabled(true);
    nodeSpriteNew_->onTap([view = Weak{this}] {
        // Both pets are null until the first update, and the sprite's place can be tapped before
        // that.
        if (!view || !view->currentPet_ || !view->newPet_) return;
        Node* parent = view->parent();
        Node* grandparent = parent ? parent->parent() : nullptr;
        if (!grandparent) return;
        // The pet owned is named by its own id, the form to come by its species.
        Node* preview = LuaManager::getInstance()->loadNodeFromFile(kPreviewScript,
                                                                    {view->currentPet_->id(), view->newPet_->raceId()});
        grandparent->addChild(preview, kPreviewZOrder);
    });
    child<Button>("Button_ShuoMing")->onTap([] {
        Node* scene = Stage::getInstance()->runningScene();
        if (scene) scene->addChild(LuaManager::getInstance()->loadNodeFromFile(kHelpScript, {kHelpTopic}), kHelpZOrder);
    });
}

// The shifts are relative, so a second call would move the nodes again. initComponents makes the
// one call.
void JingLingJinHuaPanel::moveForNarrowScreen() {
    for (Button* choice : panelsJinHuaXuanZhe_) choice->moveBy({-kNarrowChoiceShift, 0});
    if (Node* backing = root()->find("Image_20")) backing->moveBy({-kNarrowChoiceBackingShift, 0});
    child("Button_ShuoMing")->moveBy(kNarrowHelpShift);
}

void JingLingJinHuaPanel::jinJieButtonEffect() {
    glow_.build(*this, buttonJinHua_, buttonJinHua_->parent(), kHaloOffset);
}

Node* JingLingJinHuaPanel::composeButtonEffect() const {
    return glow_.halo();
}

Node* JingLingJinHuaPanel::composeButtonFrameEffect() const {
    return glow_.frame();
}

void JingLingJinHuaPanel::set_currentPet(PetModel* pet) {
    currentPet_ = pet;
}

void JingLingJinHuaPanel::set_newPet(PetModel* pet) {
    newPet_ = pet;
}

void JingLingJinHuaPanel::set_petSprite(PetSprite* sprite) {
    petSprite_ = sprite;
}

void JingLingJinHuaPanel::set_petSpriteNew(PetSprite* sprite) {
    petSpriteNew_ = sprite;
}

// Only takes note; nothing plays until the next updateViewWithPet, so call this first. With
// evolved set but a null layer the stages are left out, and the result is still shown.
void JingLingJinHuaPanel::setJinJieButton(bool evolved, Node* layer) {
    evolved_ = evolved;
    blockLayer_ = layer;
}

void JingLingJinHuaPanel::updateViewWithPet(PetModel* pet, PetModel* newPet) {
    if (!pet) return;
    // Passing the pet as its own next form is how "evolves no further" travels through the methods
    // below, which compare the two pointers.
    if (!newPet) newPet = pet;
    // The pair is stored before the list is cleared, because a tap on a choice passes in a pet
    // from that very list.
    set_currentPet(pet);
    set_newPet(newPet);
    nextEvolutionPets_.clear();
    pet->nextEvolutionPets(nextEvolutionPets_);
    showChoices();
    // evolved_ stays set while the stages play: loadNewPet needs it at their end to show the
    // result, and showResult then clears it.
    if (evolved_ && blockLayer_) {
        jinHuaTeXiao1(blockLayer_, pet, newPet);
    } else {
        loadNewPet(pet, newPet);
    }
}

void JingLingJinHuaPanel::showChoices() {
    for (Button* choice : panelsJinHuaXuanZhe_) choice->removeAllChildren();
    // A single next species leaves nothing to choose, so the panel is hidden, although its one
    // tile is still built below.
    panelFenZhi_->setVisible(nextEvolutionPets_.size() >= kBranching);
    // Bounded on both sides: spare buttons stay empty, and species beyond kChoices get no tile.
    for (int index = 0; index < kChoices && index < static_cast<int>(nextEvolutionPets_.size()); ++index) {
        PetModel* preview = nextEvolutionPets_[index];
        JingLingTouXiangPanel* tile = JingLingTouXiangPanel::create(JingLingTouXiangType::Plain);
        if (!tile) continue;
        Button* choice = panelsJinHuaXuanZhe_[index];
        tile->updateWithData(preview);
        // Otherwise the tile could take the tap that is meant for the button beneath it.
        tile->setTouchEnabled(false);
        const Size button = choice->getContentSize();
        const Size size = tile->getContentSize();
        // Fits the tile to the button's width: a button of 90 and a tile of 120 give 0.75. A tile
        // without a width keeps its scale, which avoids a division by zero.
        if (size.width > 0) tile->setScale(button.width / size.width);
        tile->setAnchorPoint({0.5F, 0.5F});
        tile->setPosition({button.width / 2, button.height / 2});
        if (ImageView* frame = tile->parts().imageHighligthed) {
            frame->setPicture(findResource(ResourceKind::OtherPicture, kChosenFrame));
            frame->setScale(kChosenFrameScale);
        }
        // Compared by species, not by pointer, since the list is refilled on each update and may
        // hold other objects for the same species. newPet_ has been set by then.
        tile->setHighlighted(preview->raceId() == newPet_->raceId());
        choice->addChild(tile);
    }
}

void JingLingJinHuaPanel::loadNewPet(PetModel* pet, PetModel* newPet) {
    if (!pet) return;
    if (!newPet) newPet = pet;
    showSprites(pet, newPet);
    // Has to run before updatePetCost: this call brightens the button for any preview, and the
    // costs then decide whether it stays bright.
    showSides(pet, newPet);
    if (evolved_) showResult(pet);
    if (newPet != pet) {
        updatePetCost(pet, newPet);
    } else {
        // A pet that evolves no further has nothing to pay, whatever the last one had.
        emptyCosts();
        buttonJinHua_->setBright(false);
        glow_.setVisible(false);
    }
}

// Both holders are emptied and refilled by the same steps. If a sprite cannot be made, its holder
// stays empty and the stored sprite is null.
void JingLingJinHuaPanel::showSprites(PetModel* pet, PetModel* newPet) {
    const auto stand = [this](PetModel* model, Widget* holder) -> PetSprite* {
        holder->removeAllChildren();
        PetSprite* sprite = PetSprite::createWithModel(model, true);
        if (!sprite) return nullptr;
        // Centred across the holder and placed on its lower edge.
        sprite->setPosition({holder->getContentSize().width / 2, 0});
        sprite->setScale(kSpriteScale);
        holder->addChild(sprite, kSpriteZOrder);
        sprite->playAnimationWithEaseForever();
        petSpriteEffect(sprite, holder);
        return sprite;
    };
    set_petSprite(stand(pet, nodeSprite_));
    set_petSpriteNew(stand(newPet, nodeSpriteNew_));
}

void JingLingJinHuaPanel::showSides(PetModel* pet, PetModel* newPet) {
    const bool hasPreview = newPet != pet;
    panelRight_->setVisible(hasPreview);
    panelKongZhi_->setVisible(hasPreview);
    panelLeft_->setPosition(hasPreview ? kLeftBesidePreview : kLeftAlone);
    // Without a next form the button is switched off altogether, whereas a pet that cannot evolve
    // yet merely gets a dim one from updatePetCost.
    buttonJinHua_->setEnabled(hasPreview);
    buttonJinHua_->setBright(hasPreview);
    PetInfoUIHelper::getInstance()->updateViewWithTwoPet(this, pet, newPet, PetInfoScene::Evolution);
}

void JingLingJinHuaPanel::showResult(PetModel* pet) {
    // Cleared at once, so that later loads, such as one from a tap on a choice, do not show the
    // result again.
    evolved_ = false;
    LuaManager* scripts = LuaManager::getInstance();
    scripts->pushObject(kResultKey, pet);
    Node* scene = Stage::getInstance()->runningScene();
    if (scene) scene->addChild(scripts->loadNodeFromFile(kResultScript), kResultZOrder);
}

void JingLingJinHuaPanel::petSpriteEffect(PetSprite* sprite, Node* holder) {
    PetFootAndBodyEffect::create()->showEffect(sprite, holder);
}

void JingLingJinHuaPanel::emptyCosts() {
    for (Widget* slot : panelsSuoXuWuPin_) slot->removeAllChildren();
}

void JingLingJinHuaPanel::updatePetCost(PetModel* pet, PetModel* newPet) {
    emptyCosts();
    if (!pet || !newPet) return;
    if (const ConditionList* costs = newPet->getEvolutionCondition()) {
        int slot = 0;
        for (BasicCondition* condition : costs->conditions()) {
            // Conditions beyond the last slot are not shown, though canEvolution() below is asked
            // about the pet regardless of the slots.
            if (slot == kCostSlots) break;
            // The slot is used up before the icon is known: if the first of two conditions has no
            // picture, slot 0 stays empty and the second goes into slot 1.
            Widget* holder = panelsSuoXuWuPin_[slot++];
            // A condition without a picture, such as a level, leaves its place empty.
            Node* icon = condition->getIconNode();
            if (!icon) continue;
            icon->setAnchorPoint({0, 0});
            icon->setPosition({0, 0});
            icon->setScale(kCostScale);
            holder->addChild(icon);
        }
    }
    // The costs come from the next form, but whether they can be met is asked of the present pet.
    const bool canEvolve = pet->canEvolution();
    buttonJinHua_->setBright(canEvolve);
    glow_.setVisible(canEvolve);
}

// Adds the picture's place in its panel to the panel's own, which gives a point in the space of
// the panel's parent, where playStage adds the effect. A picture at (120, 40) in a panel at (350,
// 45) gives (470, 85). If the picture is missing, the panel's position is used.
Vec2 JingLingJinHuaPanel::placeOf(const char* picture, const Widget* panel) const {
    const Node* image = root()->find(picture);
    return (image ? image->position() : Vec2{0, 0}) + panel->position();
}

// stage must be 0 to 2; at() throws std::out_of_range for other values.
void JingLingJinHuaPanel::playStage(int stage, Vec2 position, std::function<void()> next) {
    const EffectStage& each = kStages.at(stage);
    // Multiplies each axis by itself: the third stage turns (400, 100) into (410, 230).
    const Vec2 at{position.x * each.stretch.x, position.y * each.stretch.y};
    ViewEffects::playOnce(panelLeft_->parent(), findResource(ResourceKind::ScreenEffect, each.sheet), each.frames,
                          {.position = at, .zOrder = kEffectZOrder}, std::move(next));
}

// Starts a chain in which each stage's end callback begins the next. The callbacks retain the pets
// and the layer, so these last through the wait, but hold the view weakly.
void JingLingJinHuaPanel::jinHuaTeXiao1(Node* layer, PetModel* pet, PetModel* newPet) {
    playStage(0, placeOf("Image_DiZuo_JinHua_Left", panelLeft_),
              [view = Weak{this}, layer = Retained<Node>{layer}, pet = Retained<PetModel>{pet},
               newPet = Retained<PetModel>{newPet}] {
                  if (view) view->jinHuaTeXiao2(layer, pet, newPet);
              });
}

void JingLingJinHuaPanel::jinHuaTeXiao2(Node* layer, PetModel* pet, PetModel* newPet) {
    playStage(1, placeOf("Image_2_0", panelKongZhi_),
              [view = Weak{this}, layer = Retained<Node>{layer}, pet = Retained<PetModel>{pet},
               newPet = Retained<PetModel>{newPet}] {
                  if (view) view->jinHuaTeXiao3(layer, pet, newPet);
              });
}

void JingLingJinHuaPanel::jinHuaTeXiao3(Node* layer, PetModel* pet, PetModel* newPet) {
    playStage(2, placeOf("Image_DiZuo_JinHua_Right", panelRight_),
              [view = Weak{this}, layer = Retained<Node>{layer}, pet = Retained<PetModel>{pet},
               newPet = Retained<PetModel>{newPet}] {
                  // Done before the view is checked, so that the layer goes even if the view has
                  // been destroyed during this stage.
                  if (layer) layer->removeFromParent();
                  if (!view) return;
                  // setJinJieButton may have stored a newer layer meanwhile, and that one must be
                  // kept.
                  if (view->blockLayer_ == layer) view->blockLayer_ = nullptr;
                  // evolved_ is normally still set here, so this load also brings up the result
                  // script.
                  view->loadNewPet(pet, newPet);
              });
}

}  // namespace Quillmoor
