#pragma once

#include "engine/scene/ClipNode.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/ListView.h"
#include "game/pets/PetBagModel.h"
#include "game/pets/PetModel.h"
#include "game/player/items/ItemManager.h"
#include "screens/common/tiles/JingLingTouXiangPanel.h"
#include "screens/pets/info/PetInfoFrameworkPanel.h"
#include "screens/pets/info/PetInfoScene.h"
#include "screens/pets/panels/PetInfoDiBanPanel.h"
#include "screens/pets/panels/PetInfoJingLingLieBiaoPanel.h"
#include "support/GameTest.h"
#include "support/Touching.h"

namespace Testing {

/// The sample player on the pet screen, with the items that the screen spends.
class PetScreenTest : public GameTest {
protected:
    using Panel = PetInfoFrameworkPanel;
    using View = PetInfoScene::View;

    static constexpr double kSlide = 0.5;

    /// A narrow screen is one of 3:2.
    explicit PetScreenTest(std::string_view changes = "{}", bool narrow = false) {
        if (narrow) {
            useNarrowScreen();
        }
        signInAsAdvanced(changes);
        downloadBelongings();
    }

    /// Opens the screen as a feature jump does, and lets both lists fill.
    Panel* open(int view, const std::string& petId = "") {
        scene_ = PetInfoScene::create(view, petId);
        EXPECT_NE(scene_, nullptr);
        if (!scene_) return nullptr;
        onStage(scene_.get());
        runFrames(static_cast<int>(std::max(panel()->petList().size(), panel()->chipList().size())) + 1);
        return panel();
    }

    Panel* panel() const { return scene_->panelFramework(); }

    static ListView* petList(const Panel* panel) { return panel->panelJingLingLieBiao()->listviewJingLingLieBiao(); }
    static ListView* chipList(const Panel* panel) {
        return panel->panelJingLingLieBiaoForHeCheng()->listviewJingLingLieBiao();
    }

    /// The pet list's tile of the pet.
    static JingLingTouXiangPanel* petTile(const Panel* panel, const std::string& petId) {
        for (const Node* item : petList(panel)->items()) {
            auto* tile = dynamic_cast<JingLingTouXiangPanel*>(item->children().front().get());
            if (tile && tile->pet() && tile->pet()->id() == petId) return tile;
        }
        return nullptr;
    }

    /// The pets of the tiles, in the list's order, as "p1 p2".
    static std::string petTiles(const Panel* panel) {
        std::string ids;
        for (const Node* item : petList(panel)->items())
            ids += (ids.empty() ? "" : " ") + item->children().front()->name();
        return ids;
    }

    /// The fragments of the tiles, as "101002 101010".
    static std::string chipTiles(const Panel* panel) {
        std::string ids;
        for (const Node* item : chipList(panel)->items()) {
            const auto* chip = dynamic_cast<ItemModel*>(item->userData());
            ids += (ids.empty() ? "" : " ") + (chip ? chip->itemId() : "?");
        }
        return ids;
    }

    /// Whether the tile wears its highlight.
    static bool lit(JingLingTouXiangPanel* tile) { return tile->parts().imageHighligthed->isVisible(); }

    static JingLingTouXiangPanel* chipTile(const Panel* panel, int index) {
        return dynamic_cast<JingLingTouXiangPanel*>(chipList(panel)->itemAt(index));
    }

    static Button* tab(const Panel* panel, int view) {
        PetInfoDiBanPanel* bar = panel->panelDiBan();
        switch (view) {
            case View::Information: return bar->buttonXiangXiXinXi();
            case View::LevelUp: return bar->buttonShengJi();
            case View::StarUp: return bar->buttonJinJie();
            case View::Evolution: return bar->buttonJinHua();
            default: return bar->buttonHeCheng();
        }
    }

    /// The views in the sliding area, front last.
    static std::vector<Node*> shownViews(const Panel* panel) {
        std::vector<Node*> views;
        for (const Retained<Node>& each : panel->nodeMianBan()->children()) views.push_back(each.get());
        return views;
    }

    int requestsTo(std::string_view path) const { return static_cast<int>(server_.requests(path).size()); }

    Retained<PetInfoScene> scene_;
};

}  // namespace Testing
