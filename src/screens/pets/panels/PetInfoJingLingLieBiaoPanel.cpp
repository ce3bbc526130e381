/*
 * Sets up the pet list's column and its handbook button, and opens the handbook through a small
 * loading run. A touch that ends on the button queues loadRaceHistory and then showHandbook, and
 * each step reports setFinished on every path through it. The species history lives in PetManager
 * and is requested only while it is empty.
 */
#include "screens/pets/panels/PetInfoJingLingLieBiaoPanel.h"

#include "core/loading/LoadingManager.h"
#include "core/script/LuaManager.h"
#include "core/services/DeviceManager.h"
#include "core/services/Sounds.h"
#include "engine/scene/Stage.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ListView.h"
#include "game/pets/PetManager.h"
#include "net/NetworkManager.h"
#include "screens/pets/info/PetInfoScene.h"

namespace Quillmoor {
namespace {

/// The tiles overlap a little.
constexpr float kItemMargin = -10;
constexpr float kPressedScale = 0.8F;

// The narrow screens' fit of the column.
constexpr float kNarrowScale = 0.95F;
constexpr Vec2 kNarrowShift{60, 0};
constexpr float kNarrowListCut = 120;
constexpr Vec2 kNarrowButtonShift{-125, 0};

constexpr const char* kRaceHistoryPath = "atlas/all";

}  // namespace

void PetInfoJingLingLieBiaoPanel::initComponents() {
    buttonTuJian_ = child<Button>("Button_TuJian");
    listviewJingLingLieBiao_ = child<ListView>("ListView_JingLingLieBiao");
    listviewJingLingLieBiao_->setInertia(true);
    listviewJingLingLieBiao_->setBounces(true);
    listviewJingLingLieBiao_->setItemMargin(kItemMargin);
    if (DeviceManager::getInstance()->isNarrowScreen()) fitNarrowScreen();

    // The button keeps this listener and the panel keeps the button, so a strong handle to the
    // panel would hold both in a circle.
    buttonTuJian_->addTouchEventListener([panel = Weak{this}](Widget* /*sender*/, TouchPhase phase) {
        if (panel) panel->onTuJianTouched(phase);
    });
}

void PetInfoJingLingLieBiaoPanel::fitNarrowScreen() {
    setScale(kNarrowScale);
    moveBy(kNarrowShift);
    // The cut and the button's shift lie inside the panel and are scaled with it: 120 units off
    // the list's width come to 114 at the scale of 0.95.
    const Size size = listviewJingLingLieBiao_->getContentSize();
    listviewJingLingLieBiao_->setContentSize({size.width - kNarrowListCut, size.height});
    buttonTuJian_->moveBy(kNarrowButtonShift);
}

void PetInfoJingLingLieBiaoPanel::onTuJianTouched(TouchPhase phase) {
    switch (phase) {
        case TouchPhase::Began:
            playSound(Sound::kButton);
            buttonTuJian_->setScale(kPressedScale);
            break;
        // A cancelled touch restores the size but opens nothing.
        case TouchPhase::Cancelled: buttonTuJian_->setScale(1); break;
        case TouchPhase::Ended:
            buttonTuJian_->setScale(1);
            openHandbook();
            break;
        case TouchPhase::Moved: break;
    }
}

void PetInfoJingLingLieBiaoPanel::openHandbook() {
    LoadingManager* run = LoadingManager::newInstance(LoadingType::Small);
    // The history goes first, so the handbook's script is loaded only after the reply has been
    // stored.
    run->addTask(loadRaceHistory);
    run->addTask(0, showHandbook);
    run->start();
}

void PetInfoJingLingLieBiaoPanel::loadRaceHistory(LoadingTask* step) {
    // Emptiness stands for not yet loaded, so a player whose history is really empty is asked for
    // again at each opening.
    if (!PetManager::getInstance()->raceHistory().empty()) return step->setFinished();
    // Only the request layer's own parameters go out. A refusal leaves the history empty: the handbook opens all
    // the same.
    NetworkManager::getInstance()->get(kRaceHistoryPath, {}, [step = Retained{step}](NetworkResponse* reply) {
        // The callback's Retained handle keeps the step alive until the reply. The history must be
        // stored before the step is finished, since the handbook comes next.
        PetManager::getInstance()->initRaceHistoryFormJson(reply->data()["atlas"].json());
        step->setFinished();
    });
}

void PetInfoJingLingLieBiaoPanel::showHandbook(LoadingTask* step) {
    if (Node* scene = Stage::getInstance()->runningScene()) {
        scene->addChild(LuaManager::getInstance()->loadNodeFromFile(kHandbookScript));
        // The pet screen is hidden and not removed, so the handbook can show it again on closing.
        if (Node* petScreen = scene->getChildByName(PetInfoScene::kName)) petScreen->setVisible(false);
    }
    // Also reached without a running scene, so the loading run isn't left waiting.
    step->setFinished();
}

}  // namespace Quillmoor
