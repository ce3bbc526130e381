/*
 * Fills the pet's header with its sprite, name, level, stars, power, nature and recommended
 * tactics. init loads the layout; initComponents binds its children and adds the nature-change
 * button and the tactics box in code. updateWithData then compares the pet's species with the one
 * shown: a new species rebuilds the sprite and the texts that belong to it, while the same one
 * only rolls the power to its new figure. Both nature dialogs read pet_ at the moment of the tap,
 * so their handlers needn't be set again for another pet.
 */
#include "screens/pets/views/JingLingDongHuaPanel.h"

#include "core/config/Config.h"
#include "core/config/ShenHeManager.h"
#include "core/script/Dialog.h"
#include "core/script/LuaManager.h"
#include "core/services/DeviceManager.h"
#include "core/services/Sounds.h"
#include "core/tables/Resources.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/Stage.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/Text.h"
#include "game/pets/PetModel.h"
#include "game/pets/tables/CharacterModel.h"
#include "game/pets/tables/FactionModel.h"
#include "game/pets/tables/RaceModel.h"
#include "screens/common/PetFootAndBodyEffect.h"
#include "screens/common/PetSprite.h"
#include "screens/common/XingJiUIHelper.h"

namespace Quillmoor {
namespace {

constexpr const char* kLayout = "sprite_headInfo.json";

// The nature-change button, which stands above the rebirth button.
constexpr const char* kChangeNormal = "resource/images/share/button/button_yellow_small_normal.png";
constexpr const char* kChangePressed = "resource/images/share/button/button_yellow_small_pressed.png";
constexpr const char* kChangeTitle = "改造";
constexpr float kChangeTitleSize = 20;
constexpr Vec2 kChangeAboveReBorn{0, 50};
constexpr Vec2 kChangeShiftOnNarrowScreens{-34, 0};
constexpr const char* kPetForNatureChangeKey = "[PetModel]PetModelForCharacter";
constexpr const char* kChangeNatureDialog = "gui.ui.dialogs.ChangeCharacterDialog";
constexpr int kDialogZOrder = 1000;

// Screen type 1.
constexpr float kNarrowScale = 0.95F;
constexpr Vec2 kNarrowShift{10, 25};
constexpr Vec2 kReBornShiftOnNarrowScreens{-35, 0};

// The box of the species' recommended tactics.
constexpr Size kTacticsSize{200, 200};
constexpr Vec2 kTacticsAt{500, 400};
constexpr Vec2 kTacticsAtOnNarrowScreens{420, 400};
constexpr const char* kTacticsPicture = "resource/images/pet/TuiJianTiao.png";
constexpr float kTacticsPictureScale = 1.2F;
constexpr const char* kTacticsTitle = "戰術推薦";
constexpr float kTacticsFontSize = 22;
constexpr Vec2 kTacticsTitleAt{12, 25};
constexpr Vec2 kFeatureAt{12, -5};
constexpr Color kFeatureColour{255, 210, 53};
/// The feature wraps within the box's picture, below the title.
constexpr float kFeatureWidth = 88;

// The pet's sprite.
constexpr int kSpriteZOrder = 30;
constexpr float kSpriteScale = 1.3F;

// The nature: quality 2 raises two stats and is shown in gold.
constexpr int kGoldNatureQuality = 2;
constexpr const char* kGoldNaturePicture = "resource/images/pet/XingGeCiBangJin.png";
constexpr const char* kPlainNaturePicture = "resource/images/pet/XingGeChiPang.png";

}  // namespace

bool JingLingDongHuaPanel::init() {
    return initWithJson(findResource(ResourceKind::Layout, kLayout));
}

void JingLingDongHuaPanel::initComponents() {
    // Has to come first: the steps below use imageXingGe_ and buttonReBorn_.
    bindChildren();
    imageXingGe_->setTouchEnabled(true);
    imageXingGe_->onTap([header = Weak{this}] {
        playSound(Sound::kButton);
        if (header) header->openNatureDialog();
    });
    // Must precede fitNarrowScreen, which moves the rebirth button by -35. The new button copies
    // that button's place and then takes its own -34; in the other order it would end up 69 to the
    // left.
    addChangeNatureButton();
    if (DeviceManager::getInstance()->isNarrowScreen()) fitNarrowScreen();
    // The box picks its own place for narrow screens, so it needs no further shift, but as a child
    // of the panel it still takes the panel's scale.
    addTacticsBox();
    // Reviewers see the bare level, without its "Lv".
    if (ShenHeManager::getInstance()->isShenHe()) child("BitmapLabel_LV")->setVisible(false);
}

void JingLingDongHuaPanel::bindChildren() {
    Node* tree = root();
    nodeSprite_ = requireChild<Node>(tree, "Node_AnimateSprite");
    labelZhanDouLi_ = requireChild<BitmapText>(tree, "BitmapLabel_ZhanDouLi");
    labelXingGe_ = requireChild<Text>(tree, "Label_XingGe");
    imageXingGe_ = requireChild<ImageView>(tree, "Image_XingGe");
    labelMingZi_ = requireChild<Text>(tree, "Label_MingZi");
    imageXiBie_ = requireChild<ImageView>(tree, "Image_XiBie");
    FontJingLingDengJi_ = requireChild<BitmapText>(tree, "BitmapLabel_JingLingDengJi");
    JieShu_ = requireChild<AtlasText>(tree, "AtlasLabel_JieShu");
    PanelXiBie_ = requireChild<Widget>(tree, "Panel_XiBie");
    buttonReBorn_ = requireChild<Button>(tree, "Button_ReBorn");
}

void JingLingDongHuaPanel::addChangeNatureButton() {
    buttonGaiZao_ = Button::create(kChangeNormal, kChangePressed);
    buttonGaiZao_->setName("Button_GaiZao");
    // With the rebirth button at (100, 80) this gives (100, 130), or (66, 130) on a narrow screen.
    buttonGaiZao_->setPosition(buttonReBorn_->position() + kChangeAboveReBorn);
    if (DeviceManager::getInstance()->isNarrowScreen()) buttonGaiZao_->moveBy(kChangeShiftOnNarrowScreens);
    // Joins the rebirth button's own parent, because the position copied from it holds only in
    // that parent's coordinates.
    if (Node* parent = buttonReBorn_->parent()) parent->addChild(buttonGaiZao_);

    Text* title = Text::create(kChangeTitle, Config::Font::cch, kChangeTitleSize);
    title->setName("Label_GaiZao");
    title->setColor(Colors::Black);
    const Size size = buttonGaiZao_->getContentSize();
    // Half the button's size puts the title at its middle, whatever picture the button has.
    title->setPosition({size.width / 2, size.height / 2});
    buttonGaiZao_->addChild(title);
    buttonGaiZao_->onTap([header = Weak{this}] {
        if (header) header->openChangeNatureDialog();
    });
}

void JingLingDongHuaPanel::fitNarrowScreen() {
    setScale(kNarrowScale);
    moveBy(kNarrowShift);
    buttonReBorn_->moveBy(kReBornShiftOnNarrowScreens);
}

void JingLingDongHuaPanel::addTacticsBox() {
    Node* box = Node::create();
    box->setName("Node_ZhanShuTuiJian");
    box->setContentSize(kTacticsSize);
    box->setPosition(DeviceManager::getInstance()->isNarrowScreen() ? kTacticsAtOnNarrowScreens : kTacticsAt);
    addChild(box);

    // The picture reaches from above the title to below the feature's lines, as wide as the feature may run.
    if (Sprite* picture = Sprite::create(kTacticsPicture)) {
        // Held by its top left corner, the picture hangs down from y 47, the title's 25 plus the
        // font size of 22.
        picture->setAnchorPoint({0, 1});
        picture->setPosition({0, kTacticsTitleAt.y + kTacticsFontSize});
        picture->setScale(kTacticsPictureScale);
        box->addChild(picture);
    }

    Text* title = Text::create(kTacticsTitle, Config::Font::cch, kTacticsFontSize);
    title->setAnchorPoint({0, 0.5F});
    title->setPosition(kTacticsTitleAt);
    box->addChild(title);

    labelFeature_ = Text::create("", Config::Font::cch, kTacticsFontSize);
    labelFeature_->setName("Label_ZhanShuTeDian");
    // Held by its top edge, so further lines grow downwards. The top lies at -5 + 11 = 6, which
    // centres a first line of 22 on -5.
    labelFeature_->setAnchorPoint({0, 1});
    labelFeature_->setContentSize({kFeatureWidth, 0});
    // The first line's middle stands where a single line would.
    labelFeature_->setPosition(kFeatureAt + Vec2{0, kTacticsFontSize / 2});
    labelFeature_->setColor(kFeatureColour);
    box->addChild(labelFeature_);
}

void JingLingDongHuaPanel::updateWithData(PetModel* pet) {
    // A pet whose species is unknown leaves the whole header as it was. showNewSpecies relies on
    // this test when it dereferences the species.
    if (!pet || !pet->race()) return;
    // A reply re-reads the pet in place, so an evolved pet is the same object of another species.
    if (!pet_ || shownRaceId_ != pet->raceId()) {
        // A different pet of the same species doesn't come here: it keeps the sprite, name and
        // feature, and its power is rolled instead of set.
        showNewSpecies(pet);
    } else {
        power_.rollTo(*this, labelZhanDouLi_, pet->getFinalFightingPower(), true);
    }
    showNature(*pet);
    FontJingLingDengJi_->setText(std::to_string(pet->level()));
    XingJiUIHelper::getInstance()->draw(JieShu_, pet->stair());
    // Stored only now, because the choice above needs the previous pet and species id.
    pet_ = pet;
    shownRaceId_ = pet->raceId();
}

void JingLingDongHuaPanel::showNewSpecies(PetModel* pet) {
    // Takes away the former species' sprite, which would otherwise stay under the new one.
    nodeSprite_->removeAllChildren();
    petSprite_ = PetSprite::createWithModel(pet, true);
    petSprite_->setScale(kSpriteScale);
    petSprite_->setShadowVisible(false);
    nodeSprite_->addChild(petSprite_, kSpriteZOrder);
    petSprite_->playAnimationWithEaseForever();
    petSpriteEffect(petSprite_);

    // Sets the power without the roll, since a figure of another species is no starting point for
    // it.
    power_.show(labelZhanDouLi_, pet->getFinalFightingPower());

    const RaceModel& race = *pet->race();
    // Without a faction the badge keeps the picture it had.
    if (const FactionModel* faction = pet->factionModel()) imageXiBie_->setPicture(faction->icon());
    labelMingZi_->setText(race.chineseName());
    labelFeature_->setText(race.feature());
    PanelXiBie_->setTouchEnabled(true);
    PanelXiBie_->onTap([] {
        playSound(Sound::kButton);
        Utils::Dialog::showAttributeDialog();
    });
}

void JingLingDongHuaPanel::showNature(const PetModel& pet) {
    const CharacterModel* nature = pet.characterModel();
    // Without a nature entry the label and its plate stay unchanged.
    if (!nature) return;
    // One test decides both the text and the plate: quality 2 gives yellow on the gold picture,
    // and any other quality gives white on the plain one.
    const bool isGold = nature->quality() == kGoldNatureQuality;
    labelXingGe_->setText(nature->name());
    labelXingGe_->setColor(isGold ? Colors::Yellow : Colors::White);
    imageXingGe_->setPicture(isGold ? kGoldNaturePicture : kPlainNaturePicture);
}

void JingLingDongHuaPanel::openNatureDialog() const {
    // A tap can come before the first updateWithData, when there is no pet yet. The dialog gets
    // the nature's id as text.
    if (pet_ && pet_->characterModel()) Utils::Dialog::showCharacterDialog(std::to_string(pet_->character()));
}

void JingLingDongHuaPanel::openChangeNatureDialog() const {
    Node* scene = Stage::getInstance()->runningScene();
    // Both are needed: the pet gives the dialog its data, and the scene is what the dialog is
    // added to.
    if (!pet_ || !scene) return;
    LuaManager* scripts = LuaManager::getInstance();
    // Pushed before the dialog is created, so that its script can already find the pet under this
    // key while it builds.
    scripts->pushObject(kPetForNatureChangeKey, pet_);
    if (Node* dialog = scripts->createNode(kChangeNatureDialog, {std::to_string(pet_->character())})) {
        scene->addChild(dialog, kDialogZOrder);
    }
}

void JingLingDongHuaPanel::petSpriteEffect(PetSprite* sprite) {
    PetFootAndBodyEffect::create()->showEffect(sprite, nodeSprite_);
}

// Replaces only the handle; the sprite isn't added to nodeSprite_, and the one on screen stays.
void JingLingDongHuaPanel::set_petSprite(PetSprite* sprite) {
    petSprite_ = sprite;
}

// Changes the pet that the dialogs read, but neither the view nor shownRaceId_. A later
// updateWithData with the species last shown therefore still keeps the sprite.
void JingLingDongHuaPanel::set_pet(PetModel* pet) {
    pet_ = pet;
}

}  // namespace Quillmoor
