/*
 * Draws the tile of a pet, a species or a pet fragment and opens the matching dialog on a tap. The
 * type fixes the layout and the children that init() leaves visible; the updateWithData()
 * overloads then pass picture and quality through showHead() and add stars, level and badge where
 * the data have them. Children that were not bound stay null, and the setters skip them. What an
 * update stores serves later calls: the model chooses the dialog, and icon path, quality and
 * faction feed setGrey(), which therefore comes last.
 */
#include "screens/common/tiles/JingLingTouXiangPanel.h"

#include "core/script/LuaManager.h"
#include "core/tables/DataManager.h"
#include "engine/scene/Stage.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/Text.h"
#include "game/QualityPictures.h"
#include "game/pets/PetModel.h"
#include "game/pets/tables/FactionModel.h"
#include "game/pets/tables/PetChipModel.h"
#include "game/pets/tables/RaceModel.h"
#include "game/player/rewards/BaseReward.h"
#include "screens/common/PetSprite.h"
#include "screens/common/XingJiUIHelper.h"

namespace Quillmoor {
namespace {

using Type = JingLingTouXiangType;

constexpr int kDialogZOrder = 10001;
/// The share of its background that a full hp bar covers.
constexpr double kFullBarShare = 0.93;

bool isAnyOf(Type type, std::initializer_list<Type> types) {
    return std::ranges::find(types, type) != types.end();
}

}  // namespace

bool JingLingTouXiangPanel::init(Type type) {
    type_ = type;
    const char* layout = "TongYong_JingLingTouXiang.json";
    if (isFragment()) layout = "TongYong_JingLingTouXiang_SuiPian.json";
    if (type == Type::LineupCard) layout = "TongYong_JingLingKuang_BuZhen.json";
    if (!initWithJson(findResource(ResourceKind::Layout, layout))) return false;
    // Has to come after initComponents(), which binds the children and hides most of them; the
    // reverse order would lose what is revealed here.
    revealPartsOfType();
    return true;
}

bool JingLingTouXiangPanel::isFragment() const {
    return isAnyOf(type_, {Type::Chip, Type::ComposeChip, Type::ComposeChipAlternative, Type::RewardChip});
}

void JingLingTouXiangPanel::initComponents() {
    // A lineup card binds nothing here, so its parts stay null and the setters that write to them
    // do nothing.
    if (type_ == Type::LineupCard || !root()) return;
    bindCommonParts();
    // Stars, level, hp bar and state marks are bound for whole pets only; on a fragment these
    // parts stay null.
    if (isFragment()) {
        parts_.panelTuBiao = root()->find<Widget>("Panel_TuBiao");
    } else {
        bindPetParts();
    }
    onTap([tile = Weak{this}] {
        if (tile) tile->isFragment() ? tile->openChipDialog() : tile->openRaceDialog();
    });
}

void JingLingTouXiangPanel::bindCommonParts() {
    Node& tree = *root();
    parts_.imageWaiKuang = tree.find<ImageView>("Image_WaiKuang");
    parts_.imageTuBiao = tree.find<ImageView>("Image_TuBiao");
    parts_.imageBeiJing = tree.find<ImageView>("Image_BeiJing");
    parts_.imageXiBie = tree.find<ImageView>("Image_XiBie");
    parts_.labelShuLiang = tree.find<Text>("Label_ShuLiang");
    parts_.imageHighligthed = tree.find<ImageView>("Image_XuanZhong");
    parts_.imageRedPoint = tree.find<ImageView>("Image_RedPoint");
    outline(parts_.labelShuLiang);
    // A fragment doesn't pass through setPureMode() while it is set up, so its optional parts are
    // hidden here. The red point isn't in that method's list at all.
    show(false, {parts_.imageXiBie, parts_.labelShuLiang, parts_.imageHighligthed, parts_.imageRedPoint});
}

void JingLingTouXiangPanel::bindPetParts() {
    Node& tree = *root();
    parts_.imageDengJiDi = tree.find<ImageView>("Image_DengJiDi");
    parts_.imageXueTiaoBeiJing = tree.find<ImageView>("Image_XueTiaoBeiJing");
    parts_.imageXueTiao = tree.find<ImageView>("Image_XueTiao");
    parts_.labelDengJi = tree.find<Text>("Label_DengJi");
    parts_.imageMask = tree.find<ImageView>("Image_MaskImage");
    parts_.imageXuanZe = tree.find<ImageView>("Image_XuanZe");
    parts_.imageSiWang = tree.find<ImageView>("Image_SiWang");
    parts_.imageYiShangZhen = tree.find<ImageView>("Image_YiShangZhen");
    parts_.imageShouKuangZhong = tree.find<ImageView>("Image_ShouKuangZhong");
    parts_.imageNew = tree.find<ImageView>("Image_New");
    parts_.textXingJi = tree.find<TextWidget>("AtlasLabel_XingJi");
    outline(parts_.labelDengJi);
    setPureMode();
    // Brings isSelected_ into line with the mark just hidden.
    setSelected(false);
}

void JingLingTouXiangPanel::revealPartsOfType() {
    using enum JingLingTouXiangType;
    // Each line also hides its parts for the types it doesn't name. Listed, for example, gets the
    // badge, the stars and the level, while Plain is in no list and keeps only icon, frame and
    // background.
    show(isAnyOf(type_, {Chip, Listed, Defender, WithFaction, RewardChip, Cost}), {parts_.imageXiBie});
    show(isAnyOf(type_, {Chip, Counted, ComposeChip, ComposeChipAlternative, Cost}), {parts_.labelShuLiang});
    show(isAnyOf(type_, {Listed, Cost}), {parts_.textXingJi});
    show(isAnyOf(type_, {Listed, Defender}), {parts_.labelDengJi, parts_.imageDengJiDi});
    // Only the bar's background: the bar itself stays hidden until setHpPercent() gets more than
    // zero or setBloodVisible() shows it.
    show(type_ == Defender, {parts_.imageXueTiaoBeiJing});
}

void JingLingTouXiangPanel::initAsSprite(PetModel* pet) {
    if (!pet || !root()) return;
    // The tile shows one sprite at a time, so a second call replaces the first pet.
    if (petSprite_) petSprite_->removeFromParent();
    pet_ = pet;
    petSprite_ = PetSprite::createWithModel(pet, true);
    petSprite_->setScale(0.9F);
    petSprite_->setPosition({90, 25});
    root()->addChild(petSprite_);
    petSprite_->startIdleAnimation();
}

void JingLingTouXiangPanel::updateWithData(PetModel* pet) {
    if (!pet || !pet->race()) return;
    pet_ = pet;
    if (pet->factionModel()) faction_ = pet->factionModel()->id();
    showHead(pet->race()->iconPath(), pet->race()->quality());
    setJieShu(pet->stair());
    setLevel(pet->level());
    showBadge(pet->factionModel());
}

void JingLingTouXiangPanel::updateWithData(RaceModel* race) {
    if (!race) return;
    race_ = race;
    faction_ = std::to_string(race->faction());
    showHead(race->iconPath(), race->quality());
    setXiBie(race->faction());
}

void JingLingTouXiangPanel::updateWithData(RaceModel* race, int stars, int level) {
    if (!race) return;
    updateWithData(race);
    setJieShu(stars);
    setLevel(level);
}

void JingLingTouXiangPanel::updateWithData(BaseReward* reward) {
    if (!reward) return;
    // A fixed id, with which setGrey() later looks up a badge picture; the badge on show isn't
    // changed.
    faction_ = "1";
    showHead(reward->icon(), reward->quality());
    show(false, {parts_.textXingJi});
}

void JingLingTouXiangPanel::updateWithData(const std::string& chipId) {
    // An unknown id clears petChip_, so the pictures stay and a tap on a fragment opens nothing.
    petChip_ = findRow<PetChipModel>(chipId);
    if (petChip_) updateWithData(petChip_->race());
}

void JingLingTouXiangPanel::showHead(std::string iconPath, int quality) {
    // The argument is moved from here, so the picture below has to be set from the member.
    iconPath_ = std::move(iconPath);
    quality_ = quality;
    setTuBiao(iconPath_);
    setBeiJing(quality);
    setWaiKuang(quality);
}

void JingLingTouXiangPanel::setTuBiao(const std::string& path) {
    if (!isFragment()) return showPicture(parts_.imageTuBiao, path);

    // A fragment's icon is cut to shape: showFragment() puts the masked sprite in the panel, and
    // the plain picture must not show beside it.
    show(false, {parts_.imageTuBiao});
    showFragment(parts_.panelTuBiao, path);
}

void JingLingTouXiangPanel::setWaiKuang(int quality) {
    showPicture(parts_.imageWaiKuang,
                isFragment() ? QualityPictures::chipFrame(quality) : QualityPictures::frame(quality));
}

void JingLingTouXiangPanel::setBeiJing(int quality) {
    showPicture(parts_.imageBeiJing, backgroundPath(quality));
}

std::string JingLingTouXiangPanel::backgroundPath(int quality) const {
    return isFragment() ? QualityPictures::find("PinZhi/SuiPianDi.png", quality) : QualityPictures::background(quality);
}

void JingLingTouXiangPanel::setXiBie(int faction) {
    showBadge(findRow<FactionModel>(faction));
}

void JingLingTouXiangPanel::showBadge(const FactionModel* faction) {
    if (faction) showPicture(parts_.imageXiBie, faction->icon());
}

void JingLingTouXiangPanel::setJieShu(int stars) {
    if (stars < 1 || stars > PetModel::kMaxStair) return show(false, {parts_.textXingJi});
    // Types outside this list get the glyphs but aren't made visible. With 3 stars the label's
    // text is "000", three lit ones.
    if (isAnyOf(type_, {Type::Listed, Type::Defender, Type::Cost})) show(true, {parts_.textXingJi});
    XingJiUIHelper::getInstance()->draw(parts_.textXingJi, stars);
}

void JingLingTouXiangPanel::setLevel(int level) {
    // Anything below 1 hides the level; other values only write the number, so a Plain tile still
    // shows none.
    if (level < 1) return show(false, {parts_.labelDengJi, parts_.imageDengJiDi});
    showText(parts_.labelDengJi, std::to_string(level));
}

void JingLingTouXiangPanel::setCount(const std::string& text) {
    showText(parts_.labelShuLiang, text);
}

// The needed number comes first in the arguments but last on screen: setCount(10, 4) writes "4/10"
// in red, and setCount(10, 10) writes "10/10" in green.
void JingLingTouXiangPanel::setCount(int needed, int have) {
    setCount(formatText("%d/%d", have, needed));
    if (parts_.labelShuLiang) parts_.labelShuLiang->setColor(have < needed ? Colors::Red : Colors::Green);
}

void JingLingTouXiangPanel::setCountVisible(bool visible) {
    show(visible, {parts_.labelShuLiang});
}

void JingLingTouXiangPanel::setHpPercent(double percent) {
    ImageView* bar = parts_.imageXueTiao;
    show(percent > 0, {bar});
    // Written as a negation so that NaN stops here as well; zero and less leave the bar hidden at
    // its old width.
    if (!(percent > 0) || !bar || !parts_.imageXueTiaoBeiJing) return;
    const double fullWidth = parts_.imageXueTiaoBeiJing->getContentSize().width * kFullBarShare;
    // Over a background 200 wide, 50 percent gives 200 * 0.93 * 50 / 100 = 93, while 250 percent
    // is cut to 100 and gives 186.
    bar->setContentSize({static_cast<float>(fullWidth * std::min(percent, 100.0) / 100), bar->getContentSize().height});
}

void JingLingTouXiangPanel::setBloodVisible(bool visible) {
    show(visible, {parts_.imageXueTiaoBeiJing, parts_.imageXueTiao});
}

void JingLingTouXiangPanel::setBloodPosition(float x, float y) {
    if (parts_.imageXueTiaoBeiJing) parts_.imageXueTiaoBeiJing->setPosition({x, y});
}

void JingLingTouXiangPanel::setSelected(bool selected) {
    // Without the mark the call changes nothing, not even isSelected_.
    if (!parts_.imageXuanZe) return;
    show(selected, {parts_.imageXuanZe, parts_.imageMask});
    isSelected_ = selected;
}

void JingLingTouXiangPanel::setHighlighted(bool highlighted) {
    show(highlighted, {parts_.imageHighligthed});
}

void JingLingTouXiangPanel::setBright(bool bright) {
    // setSelected() and setDead() use the same mask, so the last of the three calls decides
    // whether it shows.
    show(!bright, {parts_.imageMask});
}

void JingLingTouXiangPanel::setDead(bool dead) {
    show(dead, {parts_.imageMask, parts_.imageSiWang});
}

void JingLingTouXiangPanel::setFight(bool inLineup) {
    show(inLineup, {parts_.imageYiShangZhen});
}

void JingLingTouXiangPanel::setGuardMine(bool guarding) {
    show(guarding, {parts_.imageShouKuangZhong});
}

void JingLingTouXiangPanel::setNew(bool isNew) {
    show(isNew, {parts_.imageNew});
}

void JingLingTouXiangPanel::setRedPointVisible(bool visible) {
    show(visible, {parts_.imageRedPoint});
}

void JingLingTouXiangPanel::setPureMode() {
    show(false,
         {parts_.imageXiBie, parts_.labelShuLiang, parts_.imageHighligthed, parts_.imageDengJiDi,
          parts_.imageXueTiaoBeiJing, parts_.imageXueTiao, parts_.labelDengJi, parts_.imageMask, parts_.imageXuanZe,
          parts_.imageSiWang, parts_.imageYiShangZhen, parts_.imageShouKuangZhong, parts_.imageNew, parts_.textXingJi});
}

void JingLingTouXiangPanel::setGrey() {
    addGreyCopy(parts_.imageBeiJing, backgroundPath(quality_), 0, "grey_outline");
    addGreyCopy(parts_.imageTuBiao, iconPath_, 1, "grey_icon");
    addGreyCopy(parts_.imageWaiKuang, QualityPictures::frame(quality_), 2, "grey_outline");

    // faction_ holds the row's id as text. Without a row, the empty path makes addGreyCopy() hide
    // the badge and add nothing.
    const FactionModel* faction = findRow<FactionModel>(faction_);
    addGreyBadge(parts_.imageXiBie, faction ? faction->icon() : "", "grey_outline");
}

void JingLingTouXiangPanel::openChipDialog() const {
    if (petChip_) describeItem(petChip_->id());
}

void JingLingTouXiangPanel::openRaceDialog() const {
    // A pet goes before a species, so race_ counts only while pet_ is null.
    const RaceModel* race = pet_ ? pet_->race() : race_.get();
    Node* scene = Stage::getInstance()->runningScene();
    if (!race || race->id().empty() || !scene) return;
    scene->addChild(LuaManager::getInstance()->loadNodeFromFile("gui/ui/dialogs/RaceInfoDialog", {race->id()}),
                    kDialogZOrder);
}

void JingLingTouXiangPanel::set_pet(PetModel* pet) {
    pet_ = pet;
}

void JingLingTouXiangPanel::set_race(RaceModel* race) {
    race_ = race;
}

void JingLingTouXiangPanel::set_petChip(PetChipModel* chip) {
    petChip_ = chip;
}

// Only stores the sprite and doesn't add it to the tree, but a later initAsSprite() takes it out
// of its parent when it brings a new one.
void JingLingTouXiangPanel::set_petSprite(PetSprite* sprite) {
    petSprite_ = sprite;
}

}  // namespace Quillmoor
