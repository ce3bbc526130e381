/*
 * Draws one tile for a skill, a skill book or a skill chip and picks the dialog that a tap opens.
 * init() chooses the layout by type, initComponents() binds the children, hides the optional ones
 * and shows those the type needs, and an updateWithData() overload then fills in pictures and
 * numbers. The update also keeps the model for the tap, and the icon path, badge path and quality
 * for setGrey(), so setGrey() has to come after it.
 */
#include "screens/common/tiles/JiNengTuBiaoPanel.h"

#include "core/script/LuaManager.h"
#include "core/services/Sounds.h"
#include "core/tables/Resources.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/Text.h"
#include "game/QualityPictures.h"
#include "game/pets/tables/FactionModel.h"
#include "game/player/items/ItemManager.h"
#include "game/skills/SkillBaseModel.h"
#include "game/skills/SkillBookModel.h"
#include "game/skills/SkillChipModel.h"
#include "game/skills/SkillModel.h"

namespace Quillmoor {
namespace {

constexpr int kDialogZOrder = 2000;

std::string withoutFirst(std::string_view piece, std::string text) {
    if (const std::size_t place = text.find(piece); place != std::string::npos) text.erase(place, piece.size());
    return text;
}

}  // namespace

// Only stores the model: the pictures stay as they are, but the next tap may describe it.
void JiNengTuBiaoPanel::set_skill(SkillModel* skill) {
    skill_ = skill;
}

void JiNengTuBiaoPanel::set_skillBook(SkillBookModel* skillBook) {
    skillBook_ = skillBook;
}

void JiNengTuBiaoPanel::set_skillChip(SkillChipModel* skillChip) {
    skillChip_ = skillChip;
}

bool JiNengTuBiaoPanel::init(Type type) {
    // Kept before the layout loads, because initComponents() chooses the visible parts by it.
    type_ = type;
    const bool isChip = type == Type::Chip || type == Type::RewardChip;
    return initWithJson(
        findResource(ResourceKind::Layout, isChip ? "TongYong_JiNengSuiPian.json" : "TongYong_JiNeng.json"));
}

void JiNengTuBiaoPanel::initComponents() {
    if (!root()) return;
    parts_.bind(*root());
    parts_.imageXiBie = root()->find<ImageView>("Image_XiBie");
    parts_.imageDengJiDi = root()->find<ImageView>("Image_DengJiDi");
    parts_.imageXuanZhong = root()->find<ImageView>("Image_XuanZhong");
    parts_.imageRedPoint = root()->find<ImageView>("Image_RedPoint");
    parts_.labelDengJi = root()->find<Text>("Label_DengJi");
    parts_.panelTuBiao = root()->find<Widget>("Panel_TuBiao");
    outline(parts_.labelShuLiang);
    outline(parts_.labelDengJi);

    // The optional parts are hidden first, so the lines below need only bring back what the type
    // shows.
    setPureMode();
    // setPureMode() leaves the red point alone.
    show(false, {parts_.imageRedPoint});
    // The range test leans on the order of the enum's values: a type added between Slot and Book
    // gets the badge too.
    if (type_ >= Type::Slot && type_ <= Type::Book && type_ != Type::Plain) showXiBie();
    if (type_ == Type::Slot) showLevel();
    setCountVisible(type_ == Type::Chip || type_ == Type::Book);
    // The handler holds the tile weakly, so it doesn't keep it alive, and a tap that comes too
    // late does nothing.
    onTap([tile = Weak{this}] {
        if (tile) tile->describe();
    });
}

void JiNengTuBiaoPanel::updateWithData(SkillModel* skill) {
    if (!skill || !skill->base()) return;
    skill_ = skill;
    // A book tile shows the book's own icon, which the book overload sets after this call.
    if (type_ != Type::Book) showIcon(skill->base()->icon());
    if (skill->isPassiveSkill()) hideXiBie();
    showQuality(skill->base()->quality());
    showText(parts_.labelDengJi, std::to_string(skill->level()));
    showBadge(skill->factionModel());
}

void JiNengTuBiaoPanel::updateWithData(SkillBookModel* book) {
    if (!book) return;
    skillBook_ = book;
    // The skill's data come first, since for types other than Book they write the skill's icon,
    // which the book's then replaces. A book without a skill still gets its icon and count.
    updateWithData(book->skillModel());
    showIcon(book->icon());
    setCount(ItemManager::getInstance()->getItemCount(book->id()));
    if (parts_.labelShuLiang) parts_.labelShuLiang->setFontSize(20);
}

void JiNengTuBiaoPanel::updateWithData(SkillChipModel* chip) {
    if (!chip) return;
    skillChip_ = chip;
    quality_ = chip->quality();
    showIcon(chip->icon());
    if (chip->factionModel() && chip->factionModel()->id() == std::to_string(FactionModel::kAny)) hideXiBie();
    showPicture(parts_.imageWaiKuang, QualityPictures::chipFrame(quality_));
    setCount(ItemManager::getInstance()->getItemCount(chip->id()));
    showBadge(chip->factionModel());
    showFragment(parts_.panelTuBiao, iconPath_);
    if (parts_.panelTuBiao) parts_.panelTuBiao->setTouchEnabled(false);
}

// Keeps no model, so a tap on a tile filled only this way opens no dialog.
void JiNengTuBiaoPanel::initAsItem(const std::string& iconPath, int quality) {
    showIcon(iconPath);
    showQuality(quality);
}

void JiNengTuBiaoPanel::showIcon(const std::string& path) {
    iconPath_ = path;
    showPicture(parts_.imageTuBiao, path);
}

void JiNengTuBiaoPanel::showQuality(int quality) {
    quality_ = quality;
    showPicture(parts_.imageBeiJing, QualityPictures::background(quality));
    showPicture(parts_.imageWaiKuang, QualityPictures::frame(quality));
}

void JiNengTuBiaoPanel::showBadge(const FactionModel* faction) {
    if (!faction) return;
    badgePath_ = faction->icon();
    showPicture(parts_.imageXiBie, badgePath_);
}

void JiNengTuBiaoPanel::setCount(int count) {
    showText(parts_.labelShuLiang, std::to_string(count));
}

void JiNengTuBiaoPanel::setCountVisible(bool visible) {
    show(visible, {parts_.labelShuLiang});
}

void JiNengTuBiaoPanel::showLevel() {
    show(true, {parts_.labelDengJi, parts_.imageDengJiDi});
}

void JiNengTuBiaoPanel::showXiBie() {
    show(true, {parts_.imageXiBie});
}

void JiNengTuBiaoPanel::hideXiBie() {
    show(false, {parts_.imageXiBie});
}

void JiNengTuBiaoPanel::setHighlighted(bool highlighted) {
    show(highlighted, {parts_.imageXuanZhong});
}

void JiNengTuBiaoPanel::setBright(bool bright) {
    show(!bright, {parts_.imageMask});
}

void JiNengTuBiaoPanel::setRedPointVisible(bool visible) {
    // A layout without the mark gets one on first use, and later calls reuse it.
    if (!parts_.imageRedPoint) {
        parts_.imageRedPoint = ImageView::create("resource/images/share/TiShiHongDian.png");
        parts_.imageRedPoint->setPosition({97, 99});
        addChild(parts_.imageRedPoint);
    }
    parts_.imageRedPoint->setVisible(visible);
}

void JiNengTuBiaoPanel::setPureMode() {
    show(false, {parts_.imageXiBie, parts_.imageMask, parts_.labelShuLiang, parts_.labelDengJi, parts_.imageDengJiDi,
                 parts_.imageXuanZhong});
}

void JiNengTuBiaoPanel::setGrey() {
    addGreyCopy(parts_.imageBeiJing, QualityPictures::background(quality_), 0, "grey_BeiJing");
    addGreyCopy(parts_.imageTuBiao, iconPath_, 1, "grey_TuBiao");
    addGreyCopy(parts_.imageWaiKuang, QualityPictures::frame(quality_), 2, "grey_WaiKuang");
    // A hidden badge is passed over, because its grey copy would be a new, visible node.
    if (parts_.imageXiBie && parts_.imageXiBie->isVisible()) addGreyBadge(parts_.imageXiBie, badgePath_, "grey_XiBie");
}

void JiNengTuBiaoPanel::describe() const {
    playSound(Sound::kButton);
    // A book tile holds its skill too, so the type decides that the book is described. A
    // RewardBook tile that has a skill describes the skill instead.
    if (skill_ && type_ != Type::Book) return describeSkill();
    if (skillBook_) return describeItem(skillBook_->id());
    if (skillChip_) return describeItem(skillChip_->id());
    logLine("非技能图标");
}

void JiNengTuBiaoPanel::describeSkill() const {
    std::string description;
    std::string effect = "???";
    if (PetModel* owner = skill_->owner(); owner && type_ != Type::RewardBook) {
        const std::vector<std::string> texts = skill_->powerDescription(owner);
        description = texts[0];
        effect = texts[1];
        // With the effect "120" now and "150" at the next level, the text becomes "120[c:9#
        // (150)]"; without a next level it stays "120".
        if (const SkillModel* next = skill_->getNextLevel())
            effect += formatText("[c:9# (%s)]", next->powerDescription(owner)[1]);
    }
    // The longer placeholder has to go first: taking "%.1f" out of "+%.1f%% damage" would leave
    // "+%% damage", whereas this order gives "+ damage".
    if (description.empty()) description = withoutFirst("%.1f", withoutFirst("%.1f%%", skill_->description()));

    LuaManager* scripts = LuaManager::getInstance();
    scripts->pushObject("[model]skill", skill_);
    Node* dialog = scripts->addNodeToScene("gui/ui/dialogs/SkillInfoDialog", {skill_->id(), description, effect});
    if (dialog) dialog->setLocalZOrder(kDialogZOrder);
}

}  // namespace Quillmoor
