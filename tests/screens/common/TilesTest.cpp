/*
 * Checks the tiles for items, equipment and skills, and the pop-up in which a pet learns a skill.
 * Tiles are filled with a row or model, read through their parts and tapped, and the arguments of
 * the opened dialog show what they passed on. The pop-up test also talks to the server, so it
 * waits for replies before it looks at the result.
 */
#include "core/tables/DataManager.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/Text.h"
#include "game/equipment/EquipmentCache.h"
#include "game/pets/PetBagModel.h"
#include "game/pets/PetModel.h"
#include "game/player/items/ItemManager.h"
#include "game/player/items/ToolModel.h"
#include "game/skills/SkillBaseModel.h"
#include "game/skills/SkillBookModel.h"
#include "game/skills/SkillModel.h"
#include "screens/common/GridListView.h"
#include "screens/common/JiNengXueXiTanBan.h"
#include "screens/common/JiNengXueXiTanBanItem.h"
#include "screens/common/tiles/JiNengTuBiaoPanel.h"
#include "screens/common/tiles/WuPinTuBiaoPanel.h"
#include "screens/common/tiles/ZhuangBeiTuBiaoPanel.h"
#include "support/GameTest.h"
#include "support/Touching.h"

namespace Testing {
namespace {

using TilesTest = GameTest;

TEST_F(TilesTest, AnItemTileWritesItsCountByItsType) {
    ItemManager::getInstance()->addItem("301001", 7);
    // With 7 owned and 5 needed, the types show nothing, the owned count, both, or the needed
    // count.
    const std::pair<int, const char*> cases[] = {{1, "hidden"}, {2, "7"}, {3, "7/5"}, {4, "5"}};
    for (const auto& [type, expected] : cases) {
        auto* tile = WuPinTuBiaoPanel::create(WuPinTuBiaoType{type});
        tile->updateWithData(findRow<ToolModel>("301001"), 5);
        const Text* label = tile->parts().labelShuLiang;
        EXPECT_EQ(label->isVisible() ? label->text() : "hidden", expected);
    }

    auto* tile = onStage(WuPinTuBiaoPanel::create(WuPinTuBiaoType::OwnedOfNeeded));
    // Greyed before it was given any item, the tile must accept the call and open nothing when
    // tapped.
    tile->doGrey();
    tap(tile);
    EXPECT_EQ(argumentsOfPanel("gui.ui.dialogs.ToolInfoDialog"), std::nullopt);

    // Set before the update, which is where the missing item turns the tile grey.
    tile->set_autoGrey(true);
    tile->updateWithData(findRow<ToolModel>("301002"), 5);
    EXPECT_FALSE(tile->parts().imageTuBiao->isVisible());
    // Undoes the grey look: the icon returns and the child with that tag is gone.
    tile->setPureMode();
    EXPECT_TRUE(tile->parts().imageTuBiao->isVisible());
    EXPECT_EQ(tile->root()->getChildByTag(10001), nullptr);
    tap(tile);
    EXPECT_EQ(argumentsOfPanel("gui.ui.dialogs.ToolInfoDialog"), "301002");
}

TEST_F(TilesTest, AnEquipmentTileHandsItsPieceToTheDialog) {
    signInAsAdvanced();
    downloadBelongings();
    auto* tile = onStage(ZhuangBeiTuBiaoPanel::create(ZhuangBeiTuBiaoType::WithLevel));
    // The same tile takes e2 and then e1, so the stair image must follow the latest piece.
    tile->updateWithData(EquipmentCache::getInstance()->getById("e2"));
    EXPECT_FALSE(tile->parts().imageStair->isVisible());
    tile->updateWithData(EquipmentCache::getInstance()->getById("e1"));
    EXPECT_TRUE(tile->parts().imageStair->isVisible());

    tap(tile);
    EXPECT_EQ(argumentsOfPanel("gui.ui.dialogs.EquipmentInfoDialog"), "200031");
    // The dialog's argument does not tell which piece was tapped, so the tile also leaves the
    // model itself in LuaManager under this key.
    EXPECT_EQ(lua<std::string>("return qm.LuaManager:getInstance():getObject('[model]equipment'):id()"), "e1");
}

TEST_F(TilesTest, ASkillWithoutFactionQualityOrOwnerIsStillShownAndDescribed) {
    // Faction 77 and quality 9 are the odd values here. The description's two number formats and
    // its percent sign are dropped below, which leaves "abc".
    addRows<SkillBaseModel>(R"({"pid": 1900000, "faction": 77, "quality": 9, "des": "a%.1fb%.1f%%c"})");
    auto* tile = onStage(JiNengTuBiaoPanel::create(JiNengTuBiaoType::Slot));
    tile->updateWithData(SkillModel::createWithString(R"({"id": 1900007})"));
    tile->setGrey();
    // The level is what the skill's id adds to its base: 1900007 - 1900000 = 7.
    EXPECT_EQ(tile->parts().labelDengJi->text(), "7");

    tap(tile);
    EXPECT_EQ(argumentsOfPanel("gui.ui.dialogs.SkillInfoDialog"), "1900007, abc, ???");
}

TEST_F(TilesTest, TheLearnPopUpFillsARowAFrameAndClosesOnlyOnSuccess) {
    PetModel* pet = signInAsAdvanced()->petBag()->getByPosition(1);
    downloadBelongings();
    // Nine extra books make the list long enough to be seen growing.
    for (int id = 400201; id <= 400209; ++id) {
        addRows<SkillBookModel>(formatText(R"({"id": %d, "skillid": 1003001, "faction": 99})", id));
        ItemManager::getInstance()->addItem(std::to_string(id), 1);
    }
    const Weak popup = onStage(JiNengXueXiTanBan::create());
    popup->updateViewWithData("4", pet, 3);
    const GridListView* grid = popup->gridViewLieBiao();
    runFor(0.25);
    EXPECT_EQ(grid->getItemCount(), 9);
    // The wait ends at the first growth, so a count of 10 shows that entries arrive one at a time.
    ASSERT_TRUE(runUntil([grid] { return grid->getItemCount() > 9; }));
    EXPECT_EQ(grid->getItemCount(), 10);
    runFor(1);
    EXPECT_EQ(grid->getItemCount(), 12);

    // Only the next request is refused, so the first tap fails and the second goes through. A
    // refusal must leave the pop-up open for another try.
    refuseNext("pet/studyskill", 9, "busy");
    tap("Button_XueXi");
    awaitReplies();
    EXPECT_EQ(toast(), "busy");
    runFor(5);
    ASSERT_TRUE(popup);

    tap("Button_XueXi");
    awaitReplies();
    runFrames();
    // The grid pointer goes with the pop-up and must not be used from here on.
    EXPECT_FALSE(popup);
    // The learnt skill appears on the same pet object that the pop-up was given.
    EXPECT_NE(pet->getSkillById("1009001"), nullptr);
}

}  // namespace
}  // namespace Testing
