// PetInfoFrameworkPanel: the tabs and their locks, the back button, the guide steps and the notifications.

#include "core/script/Tavin2d.h"
#include "core/seams/Shell.h"
#include "core/services/Sounds.h"
#include "engine/widgets/Button.h"
#include "game/pets/PetBagModel.h"
#include "game/pets/PetModel.h"
#include "game/player/CurrentUser.h"
#include "game/player/events/EventManager.h"
#include "game/social/guide/GuideHelper.h"
#include "game/social/guide/GuideManager.h"
#include "screens/common/FeatureLock.h"
#include "screens/common/HoldRepeat.h"
#include "screens/pets/info/PetInfoFrameworkPanel.h"
#include "screens/pets/panels/PetInfoDiBanPanel.h"
#include "screens/pets/views/JingLingDongHuaPanel.h"
#include "screens/pets/views/JingLingHeChengPanel.h"
#include "screens/pets/views/JingLingShengJiPanel.h"
#include "screens/pets/views/JingLingXinXiPanel.h"

namespace Quillmoor {
namespace {

// Connects the tab bar of the pet screen to its views, and the screen to the guide and to
// notifications about pets. initPanelDiBan builds the bar, dims the tabs of locked features and
// wires the taps; a tap passes the lock, clears the guide overlays and then switches the view.
// Guide steps go through placeGuideNowAndOnOpen, which places a step at once and subscribes it a
// single time, with stepsPlacedOnOpen_ as the record. Notifications about composed, deleted or
// reborn pets end in the list methods. Leaving the screen first stops the effects, the fillers and
// the timers.
constexpr FeatureLock kLock{"該功能將在%d級後解瑣！", "UIInfoModel <%s> 獲取失敗!!!"};

constexpr const char* kLevelUpFeature = "502";
constexpr const char* kStarUpFeature = "503";
// The same number as kEvolution in the pet list code, where it decides whether a tile may show the
// evolution dot.
constexpr const char* kEvolutionFeature = "504";
constexpr const char* kComposeFeature = "505";

constexpr const char* kTabBarHolder = "Widget_DiBan";

// Notifications
constexpr const char* kGuideLevelUpTab = "Guide_JingLingShengJi";
// This notification and the next carry a pet id as their text, which showBagPetAgain looks up in
// the bag.
constexpr const char* kReBorn = "PetReBorn";
constexpr const char* kCharacterChanged = "ChangeCharacter";

// Guide steps
constexpr const char* kStarUpTabStep = "1002";
constexpr const char* kComposeTabStep = "1402";
constexpr const char* kInformationTabStep = "1004";
constexpr const char* kLevelUpTabStep = "603";
// Also the value of guideStep_ that tells removeGuideNode to clear the overlay on the panel
// itself.
constexpr const char* kItemSlotStep = "604";
constexpr const char* kItemSlotAfterBuildStep = "39011";
// Both steps point at the back button and are placed together, under the first one's entry in
// stepsPlacedOnOpen_.
constexpr const char* kBackSteps[] = {"605", "1404"};
constexpr const char* kSkillSlotStep = "1005";
constexpr int kGuideZOrder = 100;
constexpr int kSkillSlotGuideZOrder = 0;
// Counted from 0, so this is the third slot.
constexpr int kGuideSkillSlot = 2;
/// The level-up view is placed and filled first.
constexpr double kItemSlotGuideDelay = 0.2;
// The timer is started and cancelled under this key, so both sides must use the same one.
constexpr const char* kItemSlotGuideKey = "PetInfo_ItemSlotGuide";

/// What the back button stops before the screen goes, so that nothing of a raising effect runs on.
constexpr const char* kEffectNames[] = {"petUpgradeEffect", "upgradeSuccess", "advanceSuccess"};

constexpr const char* kReBornDone = "精靈重生成功";

GuideHelper& guide() {
    return *GuideHelper::getInstance();
}

}  // namespace

void PetInfoFrameworkPanel::setButtonBright(const std::string& featureId, Widget* button) const {
    kLock.dimWhenClosed(featureIdOf(featureId), button);
}

// True means the feature is refused, and the caller must stop there.
bool PetInfoFrameworkPanel::mayShowWarning(const std::string& featureId) const {
    return kLock.refuse(featureIdOf(featureId));
}

void PetInfoFrameworkPanel::initPanelDiBan(bool recreate) {
    // An existing bar is kept unless recreate asks for a new one.
    if (!panelDiBan_ || recreate) {
        Node* holder = getChildByName(kTabBarHolder);
        // The bar takes over the first child of the holder; a layout without the holder, or with
        // an empty one, ends in the log line below.
        Node* tree = holder && !holder->children().empty() ? holder->children().front().get() : nullptr;
        PetInfoDiBanPanel* tabBar = PetInfoDiBanPanel::create();
        // panelDiBan_ is replaced only after the new bar has taken the tree, so a failed attempt
        // leaves the former value in place.
        if (tabBar && tree && tabBar->initWithWidget(tree)) {
            panelDiBan_ = tabBar;
            setButtonBright(kLevelUpFeature, panelDiBan_->buttonShengJi());
            setButtonBright(kStarUpFeature, panelDiBan_->buttonJinJie());
            setButtonBright(kEvolutionFeature, panelDiBan_->buttonJinHua());
            setButtonBright(kComposeFeature, panelDiBan_->buttonHeCheng());
            wireTabs();
            placeTabGuides();
            ObserverManager::addObserver(GuideManager::messageKey(), this, [this] { placeTabGuides(); });
            ObserverManager::addObserver(kGuideLevelUpTab, this, [this] {
                placeGuideNowAndOnOpen(kLevelUpTabStep, [this] {
                    guide().setGuide(panelDiBan_->buttonShengJi(), kLevelUpTabStep, this, kGuideZOrder);
                });
            });
            ObserverManager::addObserver(JingLingShengJiPanel::kGuideBuilt, this, [this] {
                placeGuideNowAndOnOpen(kItemSlotAfterBuildStep,
                                       [this] { placeLevelUpItemGuide(kItemSlotAfterBuildStep); });
            });
            ObserverManager::addObserver(JingLingShengJiPanel::kGuideRefreshed, this, [this] {
                // One callback places both back steps, so a single subscription serves them.
                placeGuideNowAndOnOpen(kBackSteps[0], [this] {
                    for (const char* step : kBackSteps) {
                        guide().setGuide(panelDiBan_->buttonFanHui(), step, this, kGuideZOrder);
                    }
                });
            });
            panelDiBan_->updateDiBanRedPoint();
        } else {
            logLine("[Error][PetInfoFrameworkPanel] Layout lacks \"%s\"", kTabBarHolder);
        }
    }
    ObserverManager::addObserver(JingLingHeChengPanel::kComposeSucceeded, this, [this] {
        if (panelDiBan_) panelDiBan_->updateDiBanRedPoint();
    });
}

void PetInfoFrameworkPanel::wireTabs() {
    const auto onRelease = [this](Button* button, std::function<void(PetInfoFrameworkPanel&)> action) {
        // The button holds the panel weakly, and the action gets it as an argument instead of
        // capturing it. A tap after the panel has gone does nothing.
        button->onTap([panel = Weak{this}, action = std::move(action)] {
            if (panel) action(*panel);
        });
    };
    onRelease(panelDiBan_->buttonXiangXiXinXi(), [](PetInfoFrameworkPanel& panel) { panel.onInformationTab(); });
    onRelease(panelDiBan_->buttonShengJi(),
              [](PetInfoFrameworkPanel& panel) { panel.onRaisingTab(View::LevelUp, kLevelUpFeature); });
    onRelease(panelDiBan_->buttonJinJie(),
              [](PetInfoFrameworkPanel& panel) { panel.onRaisingTab(View::StarUp, kStarUpFeature); });
    onRelease(panelDiBan_->buttonJinHua(),
              [](PetInfoFrameworkPanel& panel) { panel.onRaisingTab(View::Evolution, kEvolutionFeature); });
    onRelease(panelDiBan_->buttonHeCheng(),
              [](PetInfoFrameworkPanel& panel) { panel.onRaisingTab(View::Compose, kComposeFeature); });
    onRelease(panelDiBan_->buttonFanHui(), [](PetInfoFrameworkPanel& panel) { panel.onBack(); });
}

void PetInfoFrameworkPanel::onRaisingTab(int view, const char* featureId) {
    playSound(Sound::kConfirm);
    // The lock comes before everything that changes state, so a refused tap leaves the view, the
    // guide and the lists alone.
    if (mayShowWarning(featureId)) return;
    if (currentView_ == view) {
        // The view is already open; its tab is only lit again, so that it keeps looking chosen
        // after the tap.
        if (Button* button = tabButton(view)) button->setHighlighted(true);
        return;
    }
    // Overlays belong to the view being left, so they go before the new one appears.
    removeGuideNode();
    // Comes before changeView, so that currentChip_ and the highlight already stand at the first
    // fragment when the compose view opens.
    if (view == View::Compose) updateSuiPianLieBiao();
    changeView(view, false);
    // With an empty bag the view shows, and stays empty.
    if (view != View::Compose && currentPet_ && panelJingLingDongHua_) {
        panelJingLingDongHua_->updateWithData(currentPet_);
    }
    if (view != View::LevelUp) return;
    // Runs under a key, which lets onBack cancel it when the screen closes within the delay.
    scheduleOnce(kItemSlotGuideKey, kItemSlotGuideDelay, [this] {
        placeGuideNowAndOnOpen(kItemSlotStep, [this] { placeLevelUpItemGuide(kItemSlotStep); });
        if (panelJingLingShengJi_) panelJingLingShengJi_->set_guideFollows(true);
        // Set only once the overlay is placed; removeGuideNode reads it to know that there is one
        // on the panel to take away.
        guideStep_ = kItemSlotStep;
    });
}

void PetInfoFrameworkPanel::onInformationTab() {
    playSound(Sound::kConfirm);
    if (currentView_ == View::Information) {
        if (Button* button = tabButton(View::Information)) button->setHighlighted(true);
        // The step is placed only when the tab is tapped while its view is already open; the way
        // through changeView below does not place it.
        placeGuideNowAndOnOpen(kSkillSlotStep, [this] {
            if (!panelJingLingXinXi_) return;
            const RetainedVector<Widget> slots = panelJingLingXinXi_->skillPanels();
            // Needs at least three slots; with fewer the step is left out.
            if (static_cast<int>(slots.size()) > kGuideSkillSlot) {
                guide().setGuide(slots[kGuideSkillSlot], kSkillSlotStep, this, kSkillSlotGuideZOrder);
            }
        });
        return;
    }
    removeGuideNode();
    changeView(View::Information, false);
    if (currentPet_ && panelJingLingDongHua_) panelJingLingDongHua_->updateWithData(currentPet_);
}

void PetInfoFrameworkPanel::onBack() {
    playSound(Sound::kBack);
    for (const Retained<Node>& each : children()) {
        // Effects are direct children known by name. Stopping their actions keeps their end
        // callbacks from running after the screen has gone.
        for (const char* name : kEffectNames) {
            if (each->name() == name) each->stopAllActions();
        }
    }
    stopAllActions();
    stopEverythingScheduled();
    // Removing the scene may drop the last other hold on the panel while this method is still
    // running.
    const Retained<PetInfoFrameworkPanel> keep{this};
    if (Node* scene = rootNode()) scene->removeFromParent();
    Shell::get().setHomeVisible(true);
}

// Covers what runs on by itself: both fillers, the delayed item guide and the repeated upgrade of
// a held button. Anything new that is scheduled on the panel belongs here too.
void PetInfoFrameworkPanel::stopEverythingScheduled() {
    petFiller_.stop();
    chipFiller_.stop();
    unschedule(kItemSlotGuideKey);
    HoldRepeat::stop(holdClock(), quickUpgradeKey_);
}

// Guide steps

void PetInfoFrameworkPanel::placeTabGuides() {
    // Called when the bar is built and again at each guide notification, so it must bear being
    // repeated.
    if (!panelDiBan_) return;
    guide().setGuide(panelDiBan_->buttonJinJie(), kStarUpTabStep, this, kGuideZOrder);
    guide().setGuide(panelDiBan_->buttonHeCheng(), kComposeTabStep, this, kGuideZOrder);
    guide().setGuide(panelDiBan_->buttonXiangXiXinXi(), kInformationTabStep, this, kGuideZOrder);
    guide().setGuide(panelDiBan_->buttonShengJi(), kLevelUpTabStep, this, kGuideZOrder);
}

// Points at the first item slot. Without the level-up view, or before it has slots, nothing is
// placed.
void PetInfoFrameworkPanel::placeLevelUpItemGuide(const std::string& step) {
    if (!panelJingLingShengJi_) return;
    const RetainedVector<Button> slots = panelJingLingShengJi_->panelsSuoXuWuPin();
    if (!slots.empty()) guide().setGuide(slots.front(), step, this, kGuideZOrder);
}

void PetInfoFrameworkPanel::placeGuideNowAndOnOpen(const std::string& step, std::function<void()> place) {
    // Runs on each call, even for a step subscribed earlier, so a step can be shown again at once.
    // For such a step the callback passed now is used just this time, and the first one stays
    // subscribed.
    place();
    // Each step follows the guide's notification once: a handler of that notification only places its step, since
    // one that subscribed again would be called again within the same notification, for ever.
    if (!stepsPlacedOnOpen_.insert(step).second) return;
    // The callback is moved away here, which is why it has to be called before this.
    ObserverManager::addObserver(GuideManager::messageKey(), this, std::move(place));
}

void PetInfoFrameworkPanel::removeGuideNode() {
    // The usual overlay sits under the child tagged kGuideTag; the one for the item slot step
    // hangs on the panel, hence the second removal.
    guide().removeChild(getChildByTag(kGuideTag), GuideHelper::kOverlayName);
    if (guideStep_ == kItemSlotStep) guide().removeChild(this, GuideHelper::kOverlayName);
    guideStep_.clear();
}

// Notifications

void PetInfoFrameworkPanel::subscribe() {
    // Two notifications share one handler: false removes the tile of the composed fragment, true
    // only refreshes its count and dot.
    ObserverManager::addObserver(JingLingHeChengPanel::kFragmentsGone, this, [this] { onFragmentComposed(false); });
    ObserverManager::addObserver(JingLingHeChengPanel::kFragmentsLeft, this, [this] { onFragmentComposed(true); });
    ObserverManager::addObserverString(EventManager::kPetDeleted, this,
                                       [this](const std::string& petId) { removePetFromListView(petId); });
    ObserverManager::addObserverString(kReBorn, this, [this](const std::string& petId) {
        Utils::Tavin2d::showMessage(kReBornDone);
        showBagPetAgain(petId);
    });
    ObserverManager::addObserverString(kCharacterChanged, this,
                                       [this](const std::string& petId) { showBagPetAgain(petId); });
    ObserverManager::addObserverRef(JingLingHeChengPanel::kComposed, this,
                                    [this](Object* pet) { appendNewPet(dynamic_cast<PetModel*>(pet)); });
}

void PetInfoFrameworkPanel::showBagPetAgain(const std::string& petId) {
    const PetBagModel* bag = currentPetBag();
    // The pet is fetched from the bag by id, so the screen goes on with the bag's present object.
    // Without a bag it is given null.
    updateWithPet(bag ? bag->getPetById(petId) : nullptr, true);
    // The list is made anew around the pet shown, even when its tile was not there yet to be chosen.
    if (currentPet_) {
        const auto shown =
            std::ranges::find_if(petList_, [&](const PetModel* pet) { return pet->id() == currentPet_->id(); });
        // Set before the refill, since addPetTile reads it to highlight the tile. A pet that is
        // not in petList_ leaves the index as it was.
        if (shown != petList_.end()) currentPetIndex_ = static_cast<int>(shown - petList_.begin());
    }
    // No reload: the index above was found in petList_ as it stands, and newly sorted entries
    // could put another pet there.
    updateJingLingLieBiao(false);
}

}  // namespace Quillmoor
