// PetInfoFrameworkPanel: opening the screen, making its parts, and switching its views and pets.

#include "screens/pets/info/PetInfoFrameworkPanel.h"

#include "core/services/DeviceManager.h"
#include "core/tables/Resources.h"
#include "core/tables/UIInfoModel.h"
#include "core/utils/Motions.h"
#include "engine/actions/Actions.h"
#include "engine/scene/ClipNode.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/ListView.h"
#include "game/pets/PetBagModel.h"
#include "game/pets/PetModel.h"
#include "game/pets/tables/RaceModel.h"
#include "game/player/CurrentUser.h"
#include "game/player/items/ItemModel.h"
#include "screens/common/tiles/JingLingTouXiangPanel.h"
#include "screens/pets/panels/PetInfoDiBanPanel.h"
#include "screens/pets/panels/PetInfoJingLingLieBiaoPanel.h"
#include "screens/pets/views/JingLingDongHuaPanel.h"
#include "screens/pets/views/JingLingHeChengPanel.h"
#include "screens/pets/views/JingLingJinHuaPanel.h"
#include "screens/pets/views/JingLingJinJiePanel.h"
#include "screens/pets/views/JingLingShengJiPanel.h"
#include "screens/pets/views/JingLingXinXiPanel.h"

namespace Quillmoor {
namespace {

constexpr const char* kLayout = "S_JingLing.json";
constexpr const char* kHeaderHolder = "Node_ChongWu";
constexpr const char* kPetColumn = "Widget_JingLingLieBiao";
constexpr const char* kFragmentColumn = "Widget_JingLingLieBiao_HeCheng";

constexpr FeatureId kReBorn{1401};
/// Rebirth opens at this trainer level when the feature table lacks it.
constexpr int kDefaultReBornLevel = 20;

constexpr int kMianBanZOrder = 3;
/// Where the information, level-up and star-up views show while one slides in for another.
constexpr Rect kSlideArea{{580, 100}, {560, 500}};
/// The new view comes from the left by this much while the old one leaves to the right.
constexpr float kSlideDistance = 530;
constexpr float kSlideSeconds = 0.15F;
/// How long a slide that finds another running waits before it tries again.
constexpr double kSlideRetrySeconds = 0.1;

// Narrow screens fit the views into less room.
constexpr float kNarrowMianBanScale = 0.95F;
constexpr float kNarrowMianBanShift = 50;
constexpr float kNarrowPlacedViewX = 44;

/// The head of its column's layout, which the column's widget adopts in place.
Node* columnTree(const UIScene& scene, const char* holderName) {
    // A holder that is missing or has no children gives null, which makeColumn logs and passes on
    // as a null column.
    const Node* holder = scene.getChildByName(holderName);
    return holder && !holder->children().empty() ? holder->children().front().get() : nullptr;
}

bool isNarrow() {
    return DeviceManager::getInstance()->isNarrowScreen();
}

}  // namespace

PetInfoFrameworkPanel::PetInfoFrameworkPanel()
    : chipFiller_(*this, "loadPetSuiPianListView"), petFiller_(*this, "loadPetListView") {}

PetInfoFrameworkPanel::~PetInfoFrameworkPanel() = default;

// Both arguments are stored before the layout is built, because initComponents takes the starting
// view and pet from these fields.
bool PetInfoFrameworkPanel::init(int view, const std::string& petId) {
    initialView_ = view;
    initialPetId_ = petId;
    return initWithJson(findResource(ResourceKind::Layout, kLayout));
}

// The order matters. The header node must be known before the animation panel is added to it, and
// nodeMianBan_ must exist before changeView puts a view inside. The rebirth level must be read
// before updateWithPet, because changePet compares the trainer's level with it; while it is still
// 0, the rebirth button would be bright at level 1.
void PetInfoFrameworkPanel::initComponents() {
    nodeChongWu_ = child<Node>(kHeaderHolder);
    initPanelDiBan(false);

    nodeMianBan_ = ClipNode::create();
    root()->addChild(nodeMianBan_, kMianBanZOrder);

    readReBornLock();
    initPanelJingLingLieBiaoForHeCheng(true);
    initPanelJingLingLieBiao(true);
    initPanelJingLingDongHua(true);
    isAdvancing_ = false;
    upgradeLocked_ = false;

    int view = initialView_;
    if (view == View::Compose) {
        updateSuiPianLieBiao();
    } else if (view < View::LevelUp || view > View::Evolution) {
        // Values outside the range from level-up to evolution, apart from compose, end up as the
        // information view, so a wrong number from the caller still opens a screen.
        view = View::Information;
    }
    // On first opening no pet is current yet, so this makes and places the view without pet data;
    // updateWithPet below fills it.
    changeView(view, true);

    const PetBagModel* bag = currentPetBag();
    const RetainedVector<PetModel> sorted = bag ? bag->sortedPetList() : RetainedVector<PetModel>{};
    currentPetIndex_ = 0;
    if (!initialPetId_.empty()) {
        // The index refers to the bag's sorted order: the id of the third pet gives 2. An id that
        // is not found leaves 0, so the first pet is shown.
        const auto found =
            std::ranges::find_if(sorted, [&](const PetModel* pet) { return pet->id() == initialPetId_; });
        if (found != sorted.end()) currentPetIndex_ = static_cast<int>(found - sorted.begin());
    }
    // With an empty bag null is passed; updateWithPet then looks in the bag itself, logs that
    // there is no pet and returns.
    updateWithPet(sorted.empty() ? nullptr : sorted[currentPetIndex_].get(), false);
    updateJingLingLieBiao(true, currentPetIndex_);

    subscribe();
    if (isNarrow()) {
        nodeMianBan_->setScale(kNarrowMianBanScale);
        nodeMianBan_->moveBy({-kNarrowMianBanShift, 0});
    }
}

void PetInfoFrameworkPanel::readReBornLock() {
    if (const UIInfoModel* row = UIInfoModel::find(kReBorn)) {
        reBornLockNum_ = row->level();
        return;
    }
    logLine("UIInfoModel精靈重生獲取失敗!!!");
    reBornLockNum_ = kDefaultReBornLevel;
}

void PetInfoFrameworkPanel::set_rootNode(Node* node) {
    rootNode_ = node;
    // The information view opens its pop-ups over the screen, and may have been made before the screen was known.
    if (panelJingLingXinXi_) panelJingLingXinXi_->set_rootNode(node);
}

void PetInfoFrameworkPanel::set_currentPet(PetModel* pet) {
    currentPet_ = pet;
}

void PetInfoFrameworkPanel::set_currentChip(ItemModel* chip) {
    currentChip_ = chip;
}

// Null means that there is no tab bar or that the number is not a view; changeView tests for it
// before touching the button.
Button* PetInfoFrameworkPanel::tabButton(int view) const {
    if (!panelDiBan_) return nullptr;
    switch (view) {
        case View::Information: return panelDiBan_->buttonXiangXiXinXi();
        case View::LevelUp: return panelDiBan_->buttonShengJi();
        case View::StarUp: return panelDiBan_->buttonJinJie();
        case View::Evolution: return panelDiBan_->buttonJinHua();
        case View::Compose: return panelDiBan_->buttonHeCheng();
        default: return nullptr;
    }
}

// Switching views

void PetInfoFrameworkPanel::changeView(int view, bool recreate) {
    // currentView_ is set first because changePet chooses what to refresh by it. The counter rises
    // on every call, even for the same view, so a slide still waiting from an earlier call sees a
    // different number and gives up.
    currentView_ = view;
    ++viewChanges_;
    // Clearing all five tabs and then lighting the chosen one below means the previous view need
    // not be known.
    for (int each = View::Information; each <= View::Compose; ++each) {
        if (Button* button = tabButton(each)) button->setHighlighted(false);
    }
    switch (view) {
        case View::Information: initPanelJingLingXinXi(recreate); break;
        case View::LevelUp:
            // The dots mean something different in each raising view, so they are set again on
            // each switch: here they mark lineup pets that can level up, in star-up those that can
            // advance, and in evolution the pets that can evolve.
            initPanelJingLingShengJi(recreate);
            showLineupDots([](PetModel& pet) { return pet.canUpgrade(); });
            break;
        case View::StarUp:
            initPanelJingLingJinJie(recreate);
            showLineupDots([](PetModel& pet) { return pet.canAdvance(); });
            break;
        case View::Evolution:
            initPanelJingLingJinHua(recreate);
            forEachPetTile(
                [](JingLingTouXiangPanel& tile, PetModel& pet) { tile.setRedPointVisible(pet.canEvolution()); });
            break;
        case View::Compose: initPanelJingLingHeCheng(recreate); break;
        default: break;
    }
    if (Button* button = tabButton(view)) button->setHighlighted(true);

    // The evolution and compose views take the whole screen: the header, its pedestal and the backing of the sliding
    // views would stand in their way.
    const bool slides = view <= View::StarUp;
    if (nodeChongWu_) nodeChongWu_->setVisible(slides);
    if (panelDiBan_) {
        panelDiBan_->imageDiZuo()->setVisible(slides);
        panelDiBan_->nodeMianBan()->setVisible(slides);
    }
    // The two columns take turns: fragments for compose, pets for the other views. Either may be
    // null if makeColumn failed.
    if (panelJingLingLieBiao_) panelJingLingLieBiao_->setVisible(view != View::Compose);
    if (panelJingLingLieBiaoForHeCheng_) panelJingLingLieBiaoForHeCheng_->setVisible(view == View::Compose);
}

// Making and wiring the parts

void PetInfoFrameworkPanel::initPanelJingLingXinXi(bool recreate) {
    // Replacing the member does not detach the old panel's node. It stays in nodeMianBan_ and is
    // the one that slides out when the new view comes in.
    if (!panelJingLingXinXi_ || recreate) panelJingLingXinXi_ = JingLingXinXiPanel::create();
    if (!panelJingLingXinXi_) return;
    panelJingLingXinXi_->set_rootNode(rootNode());
    // The completion reads currentPet_ and the panel when it runs, not when the slide is asked
    // for, so a pet chosen during the slide is the one shown.
    slideIn(panelJingLingXinXi_->node(), [this, recreate] {
        if (!currentPet_ || !panelJingLingXinXi_) return;
        panelJingLingXinXi_->updateViewWithPet(currentPet_);
        panelJingLingXinXi_->updatePetAttribute(currentPet_, recreate);
    });
}

void PetInfoFrameworkPanel::initPanelJingLingShengJi(bool recreate) {
    if (!panelJingLingShengJi_ || recreate) {
        panelJingLingShengJi_ = JingLingShengJiPanel::create();
        // The holds belong to the slots of one panel, so they are attached when a panel is made
        // and not when a kept one is shown again.
        attachHoldToItemSlots();
    }
    if (!panelJingLingShengJi_) return;
    slideIn(panelJingLingShengJi_->node(), [this] {
        if (currentPet_ && panelJingLingShengJi_) panelJingLingShengJi_->updateViewWithPet(currentPet_, false);
    });
}

void PetInfoFrameworkPanel::initPanelJingLingJinJie(bool recreate) {
    if (!panelJingLingJinJie_ || recreate) {
        panelJingLingJinJie_ = JingLingJinJiePanel::create();
        if (panelJingLingJinJie_) {
            // Wired only when the panel is new, as a kept panel still has its handler. The weak
            // reference avoids a cycle, since this panel owns the view that owns the button.
            panelJingLingJinJie_->buttonJinJie()->onTap([panel = Weak{this}] {
                if (panel) panel->onStarUpPressed();
            });
        }
    }
    if (!panelJingLingJinJie_) return;
    slideIn(panelJingLingJinJie_->node(), [this] {
        if (currentPet_ && panelJingLingJinJie_) panelJingLingJinJie_->updateViewWithPet(currentPet_);
    });
}

void PetInfoFrameworkPanel::initPanelJingLingJinHua(bool recreate) {
    if (!panelJingLingJinHua_ || recreate) {
        panelJingLingJinHua_ = JingLingJinHuaPanel::create();
        if (panelJingLingJinHua_) {
            panelJingLingJinHua_->buttonJinHua()->onTap([panel = Weak{this}] {
                if (panel) panel->onEvolutionPressed();
            });
        }
    }
    if (!panelJingLingJinHua_) return;
    // On narrow screens the holder is scaled to 0.95 and moved 50 to the left. An x of 44 inside
    // it moves the view 44 × 0.95 = 41.8 to the right, which takes back most of that shift.
    placeInMianBan(panelJingLingJinHua_->node(), isNarrow() ? kNarrowPlacedViewX : 0);
    if (currentPet_) panelJingLingJinHua_->updateViewWithPet(currentPet_, evolutionTargetOf(currentPet_));
}

void PetInfoFrameworkPanel::initPanelJingLingHeCheng(bool recreate) {
    if (!panelJingLingHeCheng_ || recreate) panelJingLingHeCheng_ = JingLingHeChengPanel::create();
    if (!panelJingLingHeCheng_) return;
    placeInMianBan(panelJingLingHeCheng_->node(), 0);
    // The fragment may still be null here; changeChip then leaves the new view as its layout made
    // it.
    changeChip(currentChip_, 0);
}

void PetInfoFrameworkPanel::initPanelJingLingDongHua(bool recreate) {
    if (panelJingLingDongHua_ && !recreate) return;
    // The old header must come off nodeChongWu_ first, or a recreated one would be drawn together
    // with it.
    if (panelJingLingDongHua_) panelJingLingDongHua_->node()->removeFromParent();
    panelJingLingDongHua_ = JingLingDongHuaPanel::create();
    if (!panelJingLingDongHua_) return;
    if (nodeChongWu_) nodeChongWu_->addChild(panelJingLingDongHua_->node());
    panelJingLingDongHua_->buttonReBorn()->onTap([panel = Weak{this}] {
        if (panel) panel->onReBornPressed();
    });
}

void PetInfoFrameworkPanel::initPanelJingLingLieBiao(bool recreate) {
    // A column that could not be made stays null, so a later call tries again even with recreate
    // false.
    if (panelJingLingLieBiao_ && !recreate) return;
    panelJingLingLieBiao_ = makeColumn(kPetColumn);
}

void PetInfoFrameworkPanel::initPanelJingLingLieBiaoForHeCheng(bool recreate) {
    if (panelJingLingLieBiaoForHeCheng_ && !recreate) return;
    panelJingLingLieBiaoForHeCheng_ = makeColumn(kFragmentColumn);
}

// Null comes back when the layout lacks the tree, when the column cannot be created, or when it
// does not accept the tree. The callers store that null, and changeView checks it before showing
// or hiding the column.
PetInfoJingLingLieBiaoPanel* PetInfoFrameworkPanel::makeColumn(const char* holderName) const {
    Node* tree = columnTree(*this, holderName);
    if (!tree) {
        logLine("[Error][PetInfoFrameworkPanel] Layout lacks \"%s\"", holderName);
        return nullptr;
    }
    PetInfoJingLingLieBiaoPanel* column = PetInfoJingLingLieBiaoPanel::create();
    if (column && !column->initWithWidget(tree)) return nullptr;
    return column;
}

// Sliding and placing views

void PetInfoFrameworkPanel::slideIn(Node* view, std::function<void()> completion) {
    animateReplaceInfoPanel(view, std::move(completion));
}

// Brings a view into nodeMianBan_ in one of four ways: it waits if a slide is running, places the
// view at once if the holder is empty, only runs the completion if the view is already in front,
// and otherwise slides it in. isReplacing_ lets one slide run at a time; a second one would take
// the half-moved view as its old one.
void PetInfoFrameworkPanel::animateReplaceInfoPanel(Node* view, std::function<void()> completion) {
    if (!view || !nodeMianBan_) return;
    if (isReplacing_) {
        // A view that another tab has replaced meanwhile no longer comes in.
        runAction(Actions::sequence(
            {Actions::delay(kSlideRetrySeconds),
             Actions::call([this, view = Retained{view}, completion = std::move(completion), asked = viewChanges_] {
                 // A slide lasts 0.15 s, so a request made at its start finds it still running
                 // after 0.1 s and gets through on the second try, at about 0.2 s. If changeView
                 // has run again meanwhile, the numbers differ and the request is dropped.
                 if (asked == viewChanges_) animateReplaceInfoPanel(view, completion);
             })}));
        return;
    }
    isReplacing_ = true;
    // Set on every replacement, because placeInMianBan takes the clip away for the views that fill
    // the screen.
    nodeMianBan_->setStencilRect(kSlideArea);
    // The first view appears without sliding, and its completion is not run; when the screen
    // opens, updateWithPet supplies the contents afterwards.
    if (nodeMianBan_->children().empty()) {
        nodeMianBan_->removeAllChildren();
        view->setPosition({0, 0});
        nodeMianBan_->addChild(view);
        isReplacing_ = false;
        return;
    }
    // The last child is the view shown now. It is retained because removing it from the holder may
    // release the last other reference while the closing step still uses it.
    const Retained<Node> old = nodeMianBan_->children().back();
    if (old == view) {
        // Already in front: only its contents change.
        isReplacing_ = false;
        if (completion) completion();
        return;
    }
    // The new view starts at -530 and travels 530 to rest at 0, while the old one travels from 0
    // to 530.
    view->setPosition({-kSlideDistance, 0});
    nodeMianBan_->addChild(view);
    runAction(Actions::sequence({
        Utils::Action::replaceNode(old, view, {kSlideDistance, 0}, kSlideSeconds, false),
        Actions::call([this, old, completion = std::move(completion)] {
            // The old view is hidden while it is moved back by 530, so the jump is not seen, and
            // made visible again once detached, so a kept panel can be shown later. It is removed
            // only if still in the holder, since placeInMianBan may have emptied that during the
            // slide. isReplacing_ is cleared before the completion, which may therefore start
            // another slide.
            old->setVisible(false);
            old->moveBy({-kSlideDistance, 0});
            if (old->parent() == nodeMianBan_.get()) old->removeFromParent();
            old->setVisible(true);
            isReplacing_ = false;
            if (completion) completion();
        }),
    }));
}

void PetInfoFrameworkPanel::placeInMianBan(Node* view, float x) {
    // The view may already be a child of the holder, so this reference carries it through
    // removeAllChildren.
    const Retained<Node> keep{view};
    // The clip covers just the sliding area and would cut off views that take the whole screen.
    nodeMianBan_->setStencil(nullptr);
    nodeMianBan_->removeAllChildren();
    view->setPosition({x, 0});
    nodeMianBan_->addChild(view);
}

// Pets

PetModel* PetInfoFrameworkPanel::evolutionTargetOf(PetModel* pet) const {
    // The first entry of evolutionNext decides the target. Without a race, a next race or a pet
    // for it, the pet itself is returned, so the evolution view gets a target in every case.
    const RaceModel* race = pet->race();
    if (!race || race->evolutionNext().empty()) return pet;
    PetModel* target = pet->getEvolutionPetByRaceId(race->evolutionNext().front());
    return target ? target : pet;
}

void PetInfoFrameworkPanel::changePet(PetModel* pet, bool /*reload*/, bool jump) {
    if (!pet) return;
    // Holds the pet until the method ends, even if currentPet_ is given another pet while the
    // views update.
    const Retained<PetModel> keep{pet};
    set_currentPet(pet);
    // The dot on the evolution tab follows the pet in every view, so it is set outside the switch.
    if (panelDiBan_) panelDiBan_->setJinHuaRedPointVisible(pet->canEvolution());

    JingLingDongHuaPanel* header = panelJingLingDongHua_;
    switch (currentView_) {
        case View::Information:
            if (header) header->updateWithData(pet);
            if (panelJingLingXinXi_) {
                panelJingLingXinXi_->updateViewWithPet(pet);
                panelJingLingXinXi_->updatePetAttribute(pet, true);
                if (jump) panelJingLingXinXi_->playJumpAction();
            }
            break;
        case View::LevelUp:
            if (header) header->updateWithData(pet);
            if (panelJingLingShengJi_) {
                panelJingLingShengJi_->updateViewWithPet(pet, true);
                if (jump) panelJingLingShengJi_->playJumpAction();
            }
            break;
        case View::StarUp:
            if (header) header->updateWithData(pet);
            if (panelJingLingJinJie_) {
                panelJingLingJinJie_->updateViewWithPet(pet);
                if (jump) panelJingLingJinJie_->playJumpAction();
            }
            break;
        case View::Evolution:
            if (panelJingLingJinHua_) panelJingLingJinHua_->updateViewWithPet(pet, evolutionTargetOf(pet));
            if (header) header->updateWithData(pet);
            break;
        // In the compose view the pet is still remembered, and the evolution dot and rebirth
        // button still follow it, but the header and the views are left alone.
        default: break;
    }
    // With a lock level of 20, a trainer at level 19 sees the button dimmed and one at level 20
    // sees it bright, unless the pet is at work, which dims it at any level.
    if (header) header->buttonReBorn()->setBright(!pet->isAtWork() && currentUserLevel() >= reBornLockNum_);
}

// Null stands for the first pet of the sorted bag. If the bag is missing or empty, the method
// returns early and the previous current pet stays.
void PetInfoFrameworkPanel::updateWithPet(PetModel* pet, bool scroll) {
    if (!pet) {
        logLine("[PetInfoFrameworkPanel] targetpet is null");
        const PetBagModel* bag = currentPetBag();
        const RetainedVector<PetModel> sorted = bag ? bag->sortedPetList() : RetainedVector<PetModel>{};
        if (sorted.empty()) {
            logLine("[PetInfoFrameworkPanel] 用戶沒有寵物！userid = %s", currentUserId());
            return;
        }
        pet = sorted.front();
    }
    set_currentPet(pet);
    changePet(currentPet_, false, true);
    // With scroll false this method leaves the list's highlight as it is; initComponents relies on
    // updateJingLingLieBiao after this call for the list.
    if (scroll) setPetIconHighlight(currentPet_->id(), true);
}

void PetInfoFrameworkPanel::changeChip(ItemModel* chip, int index) {
    // Only shows the fragment: neither currentChip_ nor currentChipIndex_ is changed here, so a
    // caller that selects another fragment has to store it as well. A null fragment, or a compose
    // view not made yet, is ignored.
    if (chip && panelJingLingHeCheng_) panelJingLingHeCheng_->updateViewWithPet(chip, index);
}

}  // namespace Quillmoor
