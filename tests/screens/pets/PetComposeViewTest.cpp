#include <utility>

#include "core/notifications/ObserverManager.h"
#include "core/script/LuaManager.h"
#include "core/tables/ResourceModel.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/Layout.h"
#include "engine/widgets/Text.h"
#include "game/pets/PetBagModel.h"
#include "game/pets/PetModel.h"
#include "game/pets/tables/FactionModel.h"
#include "game/pets/tables/PetChipModel.h"
#include "game/pets/tables/RaceModel.h"
#include "game/player/items/ItemManager.h"
#include "game/social/guide/GuideHelper.h"
#include "game/social/guide/GuideManager.h"
#include "game/social/guide/GuideModel.h"
#include "screens/common/tiles/JingLingTouXiangPanel.h"
#include "screens/pets/views/JingLingHeChengPanel.h"
#include "support/GameTest.h"
#include "support/Layout.h"
#include "support/RecordedSounds.h"
#include "support/Touching.h"

namespace Testing {
namespace {

using View = JingLingHeChengPanel;

// The advanced player holds 50 of the 50 fragments of 燈芯仔 that make one, and 30 of the 50 of 噤夜鴞.
constexpr const char* kEnough = "101002";
constexpr const char* kShort = "101010";

class PetComposeViewTest : public GameTest, public ObserverListener {
protected:
    PetComposeViewTest() {
        signInAsAdvanced();
        downloadBelongings();
        for (const char* name : {View::kComposeSucceeded, View::kFragmentsLeft, View::kFragmentsGone,
                                 View::kGuideComposed, View::kGuideLevelUp}) {
            ObserverManager::addObserver(name, this, [this, name] { posts_.emplace_back(name); });
        }
        ObserverManager::addObserverRef(View::kComposed, this, [this](Object* pet) {
            posts_.emplace_back(View::kComposed);
            composed_ = dynamic_cast<PetModel*>(pet);
        });
    }

    /// On the stage as the pet screen holds it: in a node of the screen's root, which takes the blocking layer.
    View* open() {
        screen_ = onStage(Layout::create());
        Node* mianBan = Node::create();
        screen_->addChild(mianBan);
        View* view = View::create();
        mianBan->addChild(view);
        return view;
    }

    /// Takes every other pet fragment out of the bag.
    static void keepOnlyTheFragmentsThatMakeOne() {
        for (const ItemModel* item : ItemManager::getInstance()->getSortedPetChipList()) {
            if (item->itemId() != kEnough) ItemManager::getInstance()->subItem(item->itemId(), item->count());
        }
        ASSERT_EQ(ItemManager::getInstance()->getSortedPetChipList().size(), 1U);
    }

    static ItemModel* fragment(const std::string& id) { return ItemManager::getInstance()->getItemById(id); }

    /// The layers that block the screen.
    int shields() const {
        return static_cast<int>(std::ranges::count_if(
            screen_->children(), [](const Node* child) { return dynamic_cast<const TouchShield*>(child); }));
    }

    static std::string takePosts(std::vector<std::string>& posts) {
        std::string joined;
        for (const std::string& post : posts) joined += (joined.empty() ? "" : " ") + post;
        posts.clear();
        return joined;
    }

    std::vector<std::string> posts_;
    Retained<PetModel> composed_;
    Retained<Layout> screen_;
};

TEST_F(PetComposeViewTest, TheViewShowsWhatAFragmentMakesAndWhetherThereIsEnough) {
    View* view = open();
    // Before a fragment: the notice, and the button dimmed.
    EXPECT_FALSE(view->panelDiBan()->isVisible());
    EXPECT_TRUE(view->imageMeiYouSuiPian()->isVisible());
    EXPECT_FALSE(view->buttonHeCheng()->isBright());

    struct Case {
        const char* fragment;
        int index;
        const char* count;
        const char* name;
        bool enough;
    };
    const Case cases[] = {
        {kShort, 1, "30/50", "噤夜鴞", false},
        {kEnough, 0, "50/50", "燈芯仔", true},
        {kShort, 1, "30/50", "噤夜鴞", false},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.fragment);
        view->updateViewWithPet(fragment(each.fragment), each.index);
        EXPECT_EQ(view->fragmentId(), each.fragment);
        EXPECT_EQ(view->index(), each.index);
        EXPECT_TRUE(view->panelDiBan()->isVisible());
        EXPECT_FALSE(view->imageMeiYouSuiPian()->isVisible());
        EXPECT_EQ(view->labelMingZi()->text(), std::string{each.name} + "碎片");
        EXPECT_EQ(view->labelMingZiNew()->text(), each.name);
        const RaceModel* race = findRow<PetChipModel>(each.fragment)->race();
        const std::string badge = findRow<FactionModel>(race->faction())->icon();
        EXPECT_EQ(view->imageXiBie()->picture(), badge);
        EXPECT_EQ(view->imageXiBieNew()->picture(), badge);
        EXPECT_EQ(view->petTile()->race(), race);
        EXPECT_EQ(view->fragmentTile()->petChip()->id(), each.fragment);
        EXPECT_EQ(view->fragmentTile()->parts().labelShuLiang->text(), std::string{each.count}.substr(0, 2));
        EXPECT_EQ(view->requirementTile()->parts().labelShuLiang->text(), each.count);
        EXPECT_EQ(view->requirementTile()->parts().labelShuLiang->color(), each.enough ? Colors::Green : Colors::Red);
        EXPECT_EQ(view->imageSuiPianBuZu()->isVisible(), !each.enough);
        EXPECT_EQ(view->buttonHeCheng()->isBright(), each.enough);
        ASSERT_NE(view->composeButtonEffect(), nullptr);
        ASSERT_NE(view->composeButtonFrameEffect(), nullptr);
        EXPECT_EQ(view->composeButtonEffect()->isVisible(), each.enough);
        EXPECT_EQ(view->composeButtonFrameEffect()->isVisible(), each.enough);
        EXPECT_EQ(view->composeButtonEffect()->tag(), 101);
        // One tile a place, however often a fragment is shown.
        EXPECT_EQ(view->panelTouXiang()->childCount(), 1);
        EXPECT_EQ(view->panelSuoXuWuPin()->childCount(), 1);
        EXPECT_EQ(view->panelTouXiangNew()->childCount(), 1);
    }
    EXPECT_FALSE(hasLogged("resource/images/pet/HeCheng")) << log();
}

TEST_F(PetComposeViewTest, TheViewIsLaidOutSoThatEachPartCanBeRead) {
    View* view = open();
    view->updateViewWithPet(fragment(kShort), 1);
    runFor(0.2);
    const Node* parts[] = {view->fragmentTile(),          view->petTile(),
                           view->requirementTile(),       view->labelMingZi(),
                           view->labelMingZiNew(),        view->find("Panel_XiBie"),
                           view->find("Panel_XiBie_New"), view->find("Image_JianTou"),
                           view->find("Label_SuoXu"),     view->imageSuiPianBuZu(),
                           view->showPetFrom(),           view->buttonHeCheng()};
    // The list column lies left of x 190, the tabs below y 110.
    expectApart(parts);
    expectWithin(parts, {{190, 110}, {946, 530}});
    // Without a fragment, the notice takes the place of the parts that are hidden.
    EXPECT_FALSE(overlap(worldBoxOf(view->imageMeiYouSuiPian()), worldBoxOf(view->buttonHeCheng())));
}

TEST_F(PetComposeViewTest, TooFewFragmentsAreRefusedWithoutARequest) {
    View* view = open();
    view->updateViewWithPet(fragment(kShort), 1);
    RecordedSounds sounds;
    tap(view->buttonHeCheng());
    EXPECT_EQ(toast(), "碎片不足，無法合成");
    EXPECT_EQ(sounds.effects.size(), 1U);
    EXPECT_TRUE(server_.requests("pet/merge").empty());
    EXPECT_EQ(takePosts(posts_), "");
}

TEST_F(PetComposeViewTest, ComposingPlaysItsEffectsOpensTheResultAndReportsTheFragmentsLater) {
    View* view = open();
    view->updateViewWithPet(fragment(kEnough), 0);
    RecordedSounds sounds;
    tap(view->buttonHeCheng());
    awaitReplies();
    EXPECT_EQ(sent("pet/merge").parameter("id"), kEnough);

    // At once: the new pet is announced, and the screen is blocked while the light rises over it.
    EXPECT_EQ(takePosts(posts_), "PetComposite HeChengChengGong Guide_605");
    ASSERT_NE(composed_, nullptr);
    EXPECT_TRUE(composed_->isNew());
    EXPECT_NE(currentPetBag()->getPetById(composed_->id()), nullptr);
    EXPECT_EQ(shields(), 1);
    EXPECT_NE(std::as_const(*view).composeEffect(), nullptr);
    EXPECT_EQ(view->composedFragmentId(), kEnough);

    runFor(2);
    // The result shows the new pet; the screen is free; the fragments of 噤夜鴞 are still there to show.
    EXPECT_EQ(LuaManager::getInstance()->getObject("CompletePet"), composed_.get());
    EXPECT_NE(scene()->find("gui.ui.choujiang.getCompletePet"), nullptr);
    EXPECT_EQ(shields(), 0);
    EXPECT_EQ(std::as_const(*view).composeEffect(), nullptr) << "The burst lasts a second";
    EXPECT_TRUE(view->panelDiBan()->isVisible());
    EXPECT_EQ(takePosts(posts_), "");
    // The fragment flew in, and the pet out.
    EXPECT_EQ(sounds.effects.size(), 3U);
    EXPECT_FALSE(std::ranges::any_of(
        view->children(), [](const Node* child) { return dynamic_cast<const JingLingTouXiangPanel*>(child); }));

    runFor(0.15);
    EXPECT_EQ(takePosts(posts_), "DeleteSuiPianTuBiao Guide_JingLingShengJi");

    // The burst's sheets go with the view.
    EXPECT_NE(SpriteFrameCache::getInstance()->find("compose_2/halo.png"), nullptr);
    screen_->removeFromParent();
    screen_.reset();
    runFrames();
    EXPECT_EQ(SpriteFrameCache::getInstance()->find("compose_2/halo.png"), nullptr);
    for (const char* folder : {"uieffect/lottery", "composeEffect/composeEffect", "Missing armature pet_"}) {
        EXPECT_FALSE(hasLogged(folder)) << log();
    }
}

TEST_F(PetComposeViewTest, ComposingTheLastKindOfFragmentShowsTheNoticeWhenTheLightEnds) {
    keepOnlyTheFragmentsThatMakeOne();
    View* view = open();
    view->updateViewWithPet(fragment(kEnough), 0);
    tap(view->buttonHeCheng());
    awaitReplies();
    EXPECT_TRUE(view->panelDiBan()->isVisible()) << "Not before the light ends";
    runFor(2.2);
    EXPECT_FALSE(view->panelDiBan()->isVisible());
    EXPECT_TRUE(view->imageMeiYouSuiPian()->isVisible());
    EXPECT_FALSE(view->buttonHeCheng()->isBright());
    EXPECT_EQ(takePosts(posts_), "PetComposite HeChengChengGong Guide_605 DeleteSuiPianTuBiao Guide_JingLingShengJi");
}

TEST_F(PetComposeViewTest, WithoutTheSheetsOfItsEffectsTheResultOpensAndTheScreenIsFreeAtOnce) {
    addRows<ResourceModel>(R"([{"id": 299, "path": "resource/none"}, {"id": 699, "path": "resource/none"}])");
    keepOnlyTheFragmentsThatMakeOne();
    View* view = open();
    view->updateViewWithPet(fragment(kEnough), 0);
    tap(view->buttonHeCheng());
    awaitReplies();
    EXPECT_EQ(shields(), 0);
    EXPECT_EQ(std::as_const(*view).composeEffect(), nullptr);
    EXPECT_NE(scene()->find("gui.ui.choujiang.getCompletePet"), nullptr);
    EXPECT_TRUE(view->imageMeiYouSuiPian()->isVisible());
    runFor(2.2);
    EXPECT_EQ(takePosts(posts_), "PetComposite HeChengChengGong Guide_605 DeleteSuiPianTuBiao Guide_JingLingShengJi");
}

TEST_F(PetComposeViewTest, FragmentsLeftAfterComposingAreReportedAsAnUpdate) {
    ItemManager::getInstance()->addItem(kEnough, 60);
    changeOnServer(R"({"item": {"101002": 110}})");
    View* view = open();
    view->updateViewWithPet(fragment(kEnough), 0);
    tap(view->buttonHeCheng());
    awaitReplies();
    // Another fragment is picked before the report, and another tab takes the view off the screen: the report still
    // comes, and concerns the composed fragment.
    view->updateViewWithPet(fragment(kShort), 1);
    runFor(1);
    const Retained<View> kept{view};
    view->removeFromParent();
    runFor(1.2);
    EXPECT_EQ(takePosts(posts_), "PetComposite HeChengChengGong Guide_605 UpdateSuiPianTuBiao Guide_JingLingShengJi");
    EXPECT_EQ(view->composedFragmentId(), kEnough);
    EXPECT_EQ(view->fragmentId(), kShort);
}

TEST_F(PetComposeViewTest, EachCompositionIsReportedThoughTheNextComesBeforeTheReport) {
    ItemManager::getInstance()->addItem(kEnough, 60);
    changeOnServer(R"({"item": {"101002": 110}})");
    View* view = open();
    view->updateViewWithPet(fragment(kEnough), 0);
    tap(view->buttonHeCheng());
    awaitReplies();
    ASSERT_TRUE(runUntil([this] { return shields() == 0; }, 2));
    EXPECT_EQ(takePosts(posts_), "PetComposite HeChengChengGong Guide_605") << "Composed again before the report";
    tap(Vec2{568, 320});
    ASSERT_EQ(scene()->find("gui.ui.choujiang.getCompletePet"), nullptr) << "A tap closes the result";
    tap(view->buttonHeCheng());
    awaitReplies();
    runFor(2.2);
    EXPECT_EQ(takePosts(posts_),
              "PetComposite HeChengChengGong Guide_605 UpdateSuiPianTuBiao Guide_JingLingShengJi "
              "UpdateSuiPianTuBiao Guide_JingLingShengJi");
}

TEST_F(PetComposeViewTest, ARefusalShowsItsMessageAndChangesNothing) {
    View* view = open();
    view->updateViewWithPet(fragment(kEnough), 0);
    refuseNext("pet/merge", 1, "合成失敗");
    const std::size_t pets = currentPetBag()->petList().size();
    tap(view->buttonHeCheng());
    awaitReplies();
    EXPECT_EQ(toast(), "合成失敗");
    EXPECT_EQ(shields(), 0);
    EXPECT_EQ(std::as_const(*view).composeEffect(), nullptr);
    EXPECT_EQ(currentPetBag()->petList().size(), pets);
    EXPECT_EQ(fragment(kEnough)->count(), 50);
    runFor(3);
    EXPECT_EQ(takePosts(posts_), "");
}

TEST_F(PetComposeViewTest, WhatTheTablesLackLeavesWhatShowsOfIt) {
    // 101090 makes a species that the table lacks; 101091 one of a faction that it lacks.
    addRows<RaceModel>(R"({"id": 9091, "chinesename": "無名", "faction": 77, "quality": 2})");
    addRows<PetChipModel>(R"([{"id": 101090, "pet": 9090, "amount": 10}, {"id": 101091, "pet": 9091, "amount": 10}])");
    View* view = open();
    view->updateViewWithPet(fragment(kEnough), 0);
    const std::string badge = view->imageXiBie()->picture();
    ASSERT_FALSE(badge.empty());

    struct Case {
        Retained<ItemModel> item;
        const char* name;
        const char* shownId;
    };
    const Case cases[] = {
        {nullptr, "燈芯仔", kEnough},
        {ItemModel::createWithParams("101090", 20), "燈芯仔", "101090"},
        {ItemModel::createWithParams("101091", 20), "無名", "101091"},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.shownId);
        view->updateViewWithPet(each.item, 3);
        EXPECT_EQ(view->fragmentId(), each.shownId);
        EXPECT_EQ(view->labelMingZiNew()->text(), each.name);
        EXPECT_EQ(view->imageXiBie()->picture(), badge);
        EXPECT_EQ(view->imageXiBieNew()->picture(), badge);
    }
    EXPECT_TRUE(hasLogged("[Error] 宠物碎片为空指针"));
    EXPECT_EQ(view->index(), 3);
}

TEST_F(PetComposeViewTest, TheBadgesAndTheSpeciesButtonOpenTheirDialogs) {
    View* view = open();
    tap(view->showPetFrom());
    EXPECT_EQ(argumentsOfPanel("gui.ui.dialogs.RaceInfoDialog"), std::nullopt) << "No fragment, no species";

    view->updateViewWithPet(fragment(kEnough), 0);
    RecordedSounds sounds;
    tap(view->showPetFrom());
    EXPECT_EQ(argumentsOfPanel("gui.ui.dialogs.RaceInfoDialog"), "1002");
    scene()->find("gui.ui.dialogs.RaceInfoDialog")->removeFromParent();
    tap(view->find("Panel_XiBie_New"));
    EXPECT_NE(scene()->find("AttributeDialog"), nullptr) << log();
    EXPECT_EQ(sounds.effects.size(), 2U);
}

TEST_F(PetComposeViewTest, TheGuidePointsAtTheComposeButtonOnceAFragmentShowsAndAgainWhenAsked) {
    setRows<GuideModel>(R"([{"id": 1403, "des": ["Compose"]}])");
    GuideManager::getInstance()->clear();
    View* view = open();
    const auto overlay = [view] { return view->Node::getChildByName(GuideHelper::kOverlayName); };
    EXPECT_EQ(overlay(), nullptr) << "No fragment, no guide";

    view->updateViewWithPet(fragment(kEnough), 0);
    ASSERT_NE(overlay(), nullptr);
    EXPECT_EQ(overlay()->localZOrder(), 0);
    const Node* ring = overlay()->find("Image_Ring");
    ASSERT_NE(ring, nullptr);
    EXPECT_LT(distanceBetween(ring->parent()->toWorld(ring->position()), centerOf(view->buttonHeCheng())), 20);

    // Asked again, for another fragment, the step is placed again.
    view->updateViewWithPet(fragment(kShort), 1);
    GuideHelper::getInstance()->removeChild(view, GuideHelper::kOverlayName);
    ObserverManager::postMessage(GuideManager::messageKey());
    EXPECT_NE(overlay(), nullptr);
    EXPECT_FALSE(hasLogged("[Error][GuideHelper")) << log();
}

}  // namespace
}  // namespace Testing
