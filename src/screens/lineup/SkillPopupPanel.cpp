/*
 * Fills a scrolling grid with one card per trainer skill and lets the player switch cards on and
 * off up to a limit. The choice lives in the cards themselves: updateWithData builds them, a touch
 * flips their selected state, and getSelectedSkill collects it. Set the limit before the player
 * touches a card, since it starts at 0. Along the way the guide points first at a card not yet
 * chosen, then at the close button.
 */
#include "screens/lineup/SkillPopupPanel.h"

#include <algorithm>

#include "core/containers/ObjectVector.h"
#include "core/script/Tavin2d.h"
#include "core/tables/Resources.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ScrollView.h"
#include "game/skills/UserSkillModel.h"
#include "game/social/guide/GuideHelper.h"
#include "game/social/guide/GuideManager.h"
#include "screens/common/GridListView.h"
#include "screens/lineup/SkillCardPanel.h"

namespace Quillmoor {
namespace {

constexpr int kCardsEachRow = 4;
constexpr float kMarginAcross = 21;
constexpr float kMarginDown = 10;
constexpr const char* kPickGuide = "1602";
constexpr const char* kCloseGuide = "1603";

}  // namespace

bool SkillPopupPanel::init() {
    return initWithJson(findResource(ResourceKind::Layout, "BuZhen_GengHuanXunLianShiJiNengTanBan.json"));
}

void SkillPopupPanel::initComponents() {
    buttonGuanBi_ = child<Button>("Button_GuanBi");
    gridViewLieBiao_ = GridListView::create();
    // The layout supplies the scroll view, and the grid made here wraps it and arranges the cards
    // inside.
    gridViewLieBiao_->initWithScrollView(child<ScrollView>("ScrollView_JiNengLieBiao"));
    gridViewLieBiao_->setCountEachRow(kCardsEachRow);
    gridViewLieBiao_->setItemMargin(kMarginAcross, kMarginDown);
}

void SkillPopupPanel::set_buttonGuanBi(Button* button) {
    buttonGuanBi_ = button;
}

void SkillPopupPanel::set_gridViewLieBiao(GridListView* grid) {
    gridViewLieBiao_ = grid;
}

// Starts from nothing: the old cards go, and with them a choice that has not been read through
// getSelectedSkill.
void SkillPopupPanel::updateWithData(ObjectVector* allSkills, ObjectVector* selected) {
    cardPanels_.clear();
    gridViewLieBiao_->removeAllItems();
    // Chosen skills are looked up by id, so the two lists need not share the same objects. A null
    // list means nothing is chosen.
    const auto isChosen = [selected](const UserSkillModel* skill) {
        return selected && selected->at<UserSkillModel>(skill->id()) != nullptr;
    };
    for (UserSkillModel* skill : allSkills ? allSkills->all<UserSkillModel>() : RetainedVector<UserSkillModel>{}) {
        auto* card = SkillCardPanel::create(SkillCardType::InPicker);
        if (!card) continue;
        card->updateCardWithSkill(skill);
        // The grid takes the first card that could be made as its model. The emptiness test works
        // because the card joins cardPanels_ at the end of the loop body; adding it earlier would
        // leave the grid without a model.
        if (cardPanels_.empty()) gridViewLieBiao_->setItemModel(card);
        gridViewLieBiao_->pushBackCustomItem(card);
        card->setSelected(isChosen(skill));
        // The listener sits on the card's own button, so a strong pointer to the card would form a
        // cycle and keep it alive. The weak ones also let a late touch pass quietly once the popup
        // or card is gone.
        card->buttonJiNeng()->addTouchEventListener([popup = Weak{this}, card = Weak{card}](Widget*, TouchPhase phase) {
            if (popup && card) popup->onCardTouched(card, phase);
        });
        cardPanels_.emplace_back(card);
    }
    const bool anyUnselected =
        std::ranges::any_of(cardPanels_, [](const SkillCardPanel* card) { return !card->isSelected(); });
    // With no cards, or with every card chosen already, there is nothing to point at and the guide
    // is left alone.
    if (!cardPanels_.empty() && anyUnselected) {
        ObserverManager::addObserver(GuideManager::messageKey(), this, [this] { guideToFirstUnselected(); });
        guideToFirstUnselected();
    }
}

// A release changes the choice; the guide step at the end also runs for the other touch phases.
void SkillPopupPanel::onCardTouched(SkillCardPanel* card, TouchPhase phase) {
    if (phase == TouchPhase::Ended) {
        if (card->isSelected()) {
            card->setSelected(false);
        } else {
            const auto chosen =
                std::ranges::count_if(cardPanels_, [](const SkillCardPanel* each) { return each->isSelected(); });
            // The count is taken before this card is added. With a limit of 3, a third pick passes
            // at 2 chosen and a fourth is refused at 3. Taking a card back is not limited. A
            // refusal returns here, so the guide does not move on.
            if (chosen >= maxFightSkillCount_) return Utils::Tavin2d::showMessage(kLimitReached);
            card->setSelected(true);
        }
    }
    ObserverManager::addObserver(GuideManager::messageKey(), this, [this] { guideToClose(); });
    guideToClose();
}

void SkillPopupPanel::guideToFirstUnselected() {
    const auto unselected =
        std::ranges::find_if(cardPanels_, [](const SkillCardPanel* card) { return !card->isSelected(); });
    if (unselected != cardPanels_.end()) GuideHelper::getInstance()->setGuide(*unselected, kPickGuide, this, 0);
}

void SkillPopupPanel::guideToClose() {
    GuideHelper::getInstance()->setGuide(buttonGuanBi_, kCloseGuide, this, 0);
}

// Reads the cards as they stand, so call it before the next updateWithData. A selected card
// without a skill is passed over.
ObjectVector* SkillPopupPanel::getSelectedSkill() const {
    ObjectVector* chosen = ObjectVector::create();
    for (const SkillCardPanel* card : cardPanels_) {
        if (card->isSelected() && card->skill()) chosen->push(card->skill());
    }
    return chosen;
}

}  // namespace Quillmoor
