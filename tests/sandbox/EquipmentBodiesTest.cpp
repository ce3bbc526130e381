/*
 * Checks the bodies of the equipment screen against a sandbox server, from the shown labels to the
 * request and its effects. The table kBodies describes five bodies that share one flow: open()
 * puts a piece into the LuaManager registry, loads the module and adds its node to the scene, then
 * a test taps the button and waits for replies. Results are read from three places: the labels of
 * the open body, the registry key under which the piece comes back, and posted_, which collects
 * observer messages. Pieces live in EquipmentCache and change in place, so steps within one test
 * build on each other. The compose body sends no request and has a test of its own.
 */
#include "core/notifications/ObserverManager.h"
#include "core/script/LuaManager.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Text.h"
#include "game/equipment/EquipmentCache.h"
#include "game/equipment/EquipmentModel.h"
#include "game/player/items/ItemManager.h"
#include "game/player/user/Reputation.h"
#include "support/GameTest.h"
#include "support/Touching.h"

namespace Testing {
namespace {

/// A body of the equipment screen, its button and request, and what it hands back to the screen.
struct Body {
    const char* module;
    // Registry key that the body reads its piece from; open() fills it before loading.
    const char* key;
    // Message that makes an open body read its key again and redraw.
    const char* notification;
    const char* button;
    // Path of the request behind the button. The success test also picks its piece and its
    // expectations by this path.
    const char* path;
    // Key that holds the piece after a success. Two pairs of rows share a key, so the tests pop it
    // before each body; otherwise the previous row's piece could pass for this row's result.
    const char* handedBackUnder;
    // Message posted after a success. It has to be one of the names the fixture's constructor
    // subscribes to, or posted_ stays empty.
    const char* handler;
    // Toast shown when the request is refused, whatever the server's message says.
    const char* refusal;
};

// The order of the rows matters to the success test, which walks them with the same e1: it is
// upgraded, advanced to stair 2, rebuilt, and at last has its pending refine saved.
constexpr Body kBodies[] = {
    {"gui.ui.equipment.XiangQing", "[model]EquipmentInfo", "infoEquipment", "Button_YiJianQiangHua",
     "equipment/upgradeall", "[upgrade]EquipmentModel", "equipmentUpgrade", "強化失敗"},
    {"gui.ui.equipment.QiangHua", "[model]EquipmentUpgrade", "upgradeEquipment", "Button_QiangHua", "equipment/upgrade",
     "[upgrade]EquipmentModel", "equipmentUpgrade", "強化失敗"},
    {"gui.ui.equipment.JinJie", "[model]EquipmentAdvance", "advanceEquipment", "Button_JinJie", "equipment/advance",
     "[advance]EquipmentModel", "equipmentAdvance", "進階失敗"},
    {"gui.ui.equipment.GaiZao", "[model]EquipmentGaiZao", "gaiZaoEquipment", "Button_GaiZao", "equipment/evolution",
     "[advance]EquipmentModel", "equipmentAdvance", "改造失敗"},
    {"gui.ui.equipment.XiLianNew", "[model]EquipmentXiLian", "XiLianEquipment", "Button_BaoCun", "equipment/trainsave",
     "[XiLi]EquipmentModel", "equipmentXiLian", "保存失敗"},
};

/// What the sample's advances cost besides gold.
constexpr const char* kAdvanceStone = "302001";

// Throws on an unknown module, so a mistyped name fails the test at once instead of running it
// against the wrong row.
const Body& bodyOf(std::string_view module) {
    for (const Body& body : kBodies) {
        if (body.module == module) return body;
    }
    throw std::invalid_argument{"no such body"};
}

/// The bodies as the equipment screen shows them: loaded with the piece in the registry, at "Node_MianBan".
class EquipmentBodiesTest : public GameTest {
protected:
    // The download has to come before a test calls piece(), because the cache is filled from the
    // player's belongings.
    EquipmentBodiesTest() {
        signInAsAdvanced();
        downloadBelongings();
        // Three names cover the five rows, as both upgrades share one handler and so do advance
        // and evolution.
        for (const char* handler : {"equipmentUpgrade", "equipmentAdvance", "equipmentXiLian"}) {
            ObserverManager::addObserver(handler, &screen_, [this, handler] { posted_.push_back(handler); });
        }
    }

    // Looks the piece up by id at the moment of the call, so it sees what earlier requests in the
    // same test did to it.
    static EquipmentModel* piece(const std::string& id) { return EquipmentCache::getInstance()->getById(id); }

    static Node* open(const Body& body, EquipmentModel* piece) {
        // The push has to precede the load, because the body takes its piece from the registry
        // while it loads. A null piece is a valid input and gives the empty state.
        LuaManager::getInstance()->pushObject(body.key, piece);
        Node* node = LuaManager::getInstance()->loadNodeFromFile(body.module);
        // Null tells a failed load; callers assert on it before they use the node.
        if (!node) return nullptr;
        node->setPosition({580, 100});
        scene()->addChild(node);
        return node;
    }

    // A label that isn't found yields a text that no expectation contains, so the comparison fails
    // with a readable message instead of dereferencing null.
    static std::string textOf(Node* body, std::string_view name) {
        const auto* label = body->find<Text>(name);
        return label ? label->text() : "no such label";
    }

    /// The object that the screen would pop under the key.
    static Object* handedBack(const Body& body) { return LuaManager::getInstance()->getObject(body.handedBackUnder); }

    // Stands in for the screen as the owner of the three subscriptions.
    ObserverListener screen_;
    // Handler names in the order they were posted. Tests compare the whole list, so a second or a
    // foreign message fails them too.
    std::vector<std::string> posted_;
};

// Goes through the table twice, first with e1 and then with no piece, to see both states of the
// same nodes: stats visible and hint hidden, then the reverse.
TEST_F(EquipmentBodiesTest, EachBodyShowsTheChosenPieceOrSaysThatThereIsNone) {
    for (const Body& body : kBodies) {
        SCOPED_TRACE(body.module);
        Node* shown = open(body, piece("e1"));
        ASSERT_NE(shown, nullptr);
        EXPECT_EQ(shown->name(), body.module);
        EXPECT_EQ(shown->getContentSize(), (Size{556, 540}));
        EXPECT_EQ(textOf(shown, "Label_MingZi"), "銀爪");
        EXPECT_EQ(textOf(shown, "Label_QiangHuaDengJi"), "等級 10");
        EXPECT_EQ(textOf(shown, "Label_JieShu"), "1 階");
        EXPECT_EQ(textOf(shown, "Label_ShuXing"), "當前屬性\n攻擊 144");
        EXPECT_FALSE(shown->find("Label_KongWei")->isVisible());
        // Takes the body out before the next one opens, since the bodies use the same label names.
        shown->removeFromParent();
    }
    for (const Body& body : kBodies) {
        SCOPED_TRACE(body.module);
        // Clears what the first round may have left under the key, so that the body can't pick up
        // e1 again.
        LuaManager::getInstance()->popObject(body.key);
        Node* empty = open(body, nullptr);
        ASSERT_NE(empty, nullptr);
        EXPECT_TRUE(empty->find("Label_KongWei")->isShown());
        EXPECT_FALSE(empty->find("Panel_ZhuangBei")->isVisible());
        // The tap lands on a button that should be disabled. Waiting for replies afterwards gives
        // a wrongly sent request time to reach the server before its record is read.
        tap(body.button);
        awaitReplies();
        EXPECT_FALSE(empty->find<Button>(body.button)->isEnabled());
        // A request with an empty path means that the server has recorded none for this path.
        EXPECT_EQ(server_.lastRequest(body.path).path, "") << "Nothing is sent without a piece";
        empty->removeFromParent();
    }
    EXPECT_FALSE(hasLogged("Missing")) << log();
}

TEST_F(EquipmentBodiesTest, EachBodyShowsWhatItsRequestTakesOrGives) {
    // Expected texts are derived from the sample data. For e1 the attack is 144 at level 10, and
    // the next level shows 150, a gain of 6. Pairs such as 30/1 give the amount held before the
    // slash and the amount needed after it. The rebuild shows a condition instead of a price
    // because e1 is at stair 1, below the 5 it asks for.
    const struct {
        const char* module;
        const char* piece;
        const char* label;
        const char* text;
    } cases[] = {
        {"gui.ui.equipment.QiangHua", "e1", "Label_XiaYiJi", "下一級\n攻擊 150"},
        {"gui.ui.equipment.QiangHua", "e1", "Label_XiaoHao", "強化消耗\n金幣 1000"},
        {"gui.ui.equipment.JinJie", "e2", "Label_XiaYiJie", "下一階\n防禦 22"},
        {"gui.ui.equipment.JinJie", "e2", "Label_TiaoJian", "進階條件\n金幣 2000000/1000\n進階石 30/1"},
        {"gui.ui.equipment.GaiZao", "e1", "Label_GaiZao", "改造加成\n攻擊 15"},
        {"gui.ui.equipment.GaiZao", "e1", "Label_TiaoJian", "進階到 5 階才可改造"},
        {"gui.ui.equipment.XiangQing", "e1", "Label_MiaoShu", "銀打造的爪"},
        {"gui.ui.equipment.XiangQing", "e1", "Label_TaoZhuang", "套裝：無"},
        {"gui.ui.equipment.XiLianNew", "e1", "Label_JieGuo", "洗練結果\n尚未洗練"},
        {"gui.ui.equipment.XiLianNew", "e1", "Label_XiaoHao", "洗練消耗\n金幣 2000000/500"},
    };
    for (const auto& [module, id, label, text] : cases) {
        SCOPED_TRACE(std::string{module} + " " + label);
        Node* shown = open(bodyOf(module), piece(id));
        ASSERT_NE(shown, nullptr);
        EXPECT_EQ(textOf(shown, label), text);
        shown->removeFromParent();
    }
}

TEST_F(EquipmentBodiesTest, ASuccessHandsThePieceBackAndPostsTheScreensHandler) {
    // The sample's pieces are below their highest stair, which a rebuild needs; and a refine is kept once made.
    answerNext(
        "equipment/evolution",
        R"({"equipment": {"id": "e1", "eid": 200051, "clevel": 10, "fightPosition": 1, "attrs": {"att": 100}}})");
    // Leaves a refine waiting on e1. Without it the save button of the last row would be disabled
    // and its tap would send nothing. The reply has to be in before the loop starts.
    piece("e1")->train("1", {});
    awaitReplies();
    for (const Body& body : kBodies) {
        SCOPED_TRACE(body.module);
        const std::string_view path = body.path;
        // A quick upgrade takes its piece as far as the trainer's level.
        EquipmentModel* chosen = piece(path == "equipment/upgradeall" ? "e3" : "e1");
        // Drops the message of the previous row, so that ElementsAre below accepts exactly one.
        posted_.clear();
        LuaManager::getInstance()->popObject(body.handedBackUnder);
        Node* shown = open(body, chosen);
        ASSERT_NE(shown, nullptr);
        // Read before the tap, because the reply changes this same object and the old level would
        // be lost.
        const int level = chosen->level();
        tap(body.button);
        awaitReplies();
        EXPECT_EQ(sent(path).parameter("eid"), chosen->id());
        EXPECT_THAT(posted_, ::testing::ElementsAre(body.handler));
        // Compares pointers: the screen gets the very object it opened the body with, not an equal
        // copy.
        EXPECT_EQ(handedBack(body), chosen);
        // The open body has to redraw itself from the reply; nothing here reloads it.
        EXPECT_EQ(textOf(shown, "Label_QiangHuaDengJi"), "等級 " + std::to_string(chosen->level()));
        if (path == "equipment/upgrade") {
            EXPECT_EQ(chosen->level(), level + 1);
        } else if (path == "equipment/upgradeall") {
            EXPECT_EQ(chosen->level(), 60);
        } else if (path == "equipment/advance") {
            EXPECT_EQ(chosen->stair(), 2);
        } else if (path == "equipment/evolution") {
            // The scripted answer names eid 200051, and the new name on the label follows from
            // that id.
            EXPECT_EQ(textOf(shown, "Label_MingZi"), "金爪");
        }
        // What the request cost is taken on the device too.
        const Json::Value server = playerOnServer();
        EXPECT_EQ(currentReputation(Reputation::kGold), server["user"]["gold"].asInt());
        // The default of 0 covers a player whose last stone is spent and who has no entry for it
        // any more.
        EXPECT_EQ(ItemManager::getInstance()->getItemCount(kAdvanceStone),
                  server["item"].get(kAdvanceStone, 0).asInt());
        shown->removeFromParent();
    }
}

TEST_F(EquipmentBodiesTest, ARefusalIsAToastAndNoSuccess) {
    // As in the success test, the save button needs a waiting refine before it can be tapped.
    piece("e1")->train("1", {});
    awaitReplies();
    for (const Body& body : kBodies) {
        SCOPED_TRACE(body.module);
        LuaManager::getInstance()->popObject(body.handedBackUnder);
        Node* shown = open(body, piece("e1"));
        ASSERT_NE(shown, nullptr);
        // Set up before the tap, as it applies to the next request on this path.
        refuseNext(body.path, 9, "busy");
        tap(body.button);
        awaitReplies();
        // The piece tells a refusal by coming back empty, without the server's words.
        EXPECT_EQ(toast(), body.refusal);
        EXPECT_EQ(handedBack(body), nullptr);
        shown->removeFromParent();
    }
    // The sandbox refuses a rebuild below the highest stair by itself.
    Node* shown = open(bodyOf("gui.ui.equipment.GaiZao"), piece("e1"));
    tap("Button_GaiZao");
    awaitReplies();
    EXPECT_EQ(toast(), "改造失敗");
    EXPECT_EQ(piece("e1")->name(), "銀爪");
    shown->removeFromParent();
    // Covers the whole test: neither the scripted refusals nor the sandbox's own one posted a
    // handler.
    EXPECT_THAT(posted_, ::testing::IsEmpty());
}

// Follows a refine through its two requests: train makes a result that is merely displayed, and
// trainsave moves it into the stats.
TEST_F(EquipmentBodiesTest, ARefiningIsShownBesideTheStatsWhichMoveOnlyWhenItIsKept) {
    const Body& body = bodyOf("gui.ui.equipment.XiLianNew");
    Node* shown = open(body, piece("e1"));
    ASSERT_NE(shown, nullptr);
    EXPECT_FALSE(shown->find<Button>("Button_BaoCun")->isEnabled()) << "Nothing to keep yet";

    tap("Button_XiLian");
    awaitReplies();
    EXPECT_EQ(sent("equipment/train").parameter("type"), "1");
    EXPECT_EQ(textOf(shown, "Label_JieGuo"), "洗練結果\n生命 50\n攻擊 10\n防禦 10");
    // The stats still read 144 although the result offers 10 more attack, and no handler is
    // posted, since nothing has been kept so far.
    EXPECT_EQ(textOf(shown, "Label_ShuXing"), "當前屬性\n攻擊 144");
    EXPECT_THAT(posted_, ::testing::IsEmpty());

    // A refused second refine must not wipe the first result, which can still be saved afterwards.
    refuseNext("equipment/train", 9, "busy");
    tap("Button_XiLian");
    awaitReplies();
    EXPECT_EQ(toast(), "洗练失败");
    EXPECT_EQ(textOf(shown, "Label_JieGuo"), "洗練結果\n生命 50\n攻擊 10\n防禦 10");

    tap("Button_BaoCun");
    awaitReplies();
    // Keeping adds the result to the stats: attack 144 + 10 = 154, while health 50 and defence 10
    // appear as new lines because the piece had neither.
    EXPECT_EQ(textOf(shown, "Label_ShuXing"), "當前屬性\n生命 50\n攻擊 154\n防禦 10");
    EXPECT_EQ(textOf(shown, "Label_JieGuo"), "洗練結果\n尚未洗練");
    EXPECT_FALSE(shown->find<Button>("Button_BaoCun")->isEnabled());
    // One entry for the entire test, which shows that the two refine attempts posted nothing and
    // the save did.
    EXPECT_THAT(posted_, ::testing::ElementsAre("equipmentXiLian"));
    EXPECT_EQ(handedBack(body), piece("e1"));
}

TEST_F(EquipmentBodiesTest, ABodyFollowsItsViewsNotificationUntilItGoes) {
    for (const Body& body : kBodies) {
        SCOPED_TRACE(body.module);
        Node* shown = open(body, piece("e1"));
        ASSERT_NE(shown, nullptr);
        // The key is refilled before the message is posted, because the body reads the registry
        // when the message arrives.
        LuaManager::getInstance()->pushObject(body.key, piece("e3"));
        ObserverManager::postMessage(body.notification);
        EXPECT_EQ(textOf(shown, "Label_MingZi"), "銀珠");

        // The screen keeps a body that it has let go until it loads that view again.
        const Retained<Node> kept{shown};
        shown->removeFromParent();
        LuaManager::getInstance()->pushObject(body.key, piece("e2"));
        ObserverManager::postMessage(body.notification);
        // Still the name of e3 although e2 is under the key: a body outside the scene no longer
        // follows the message.
        EXPECT_EQ(textOf(shown, "Label_MingZi"), "銀珠");
    }
}

// Closes the body between request and reply. The reply must then reach neither the registry, nor
// the observers, nor the toast.
TEST_F(EquipmentBodiesTest, AReplyAfterTheScreenHasClosedTellsNobody) {
    piece("e4")->train("1", {});
    awaitReplies();
    for (const Body& body : kBodies) {
        SCOPED_TRACE(body.module);
        LuaManager::getInstance()->popObject(body.handedBackUnder);
        Node* shown = open(body, piece("e4"));
        ASSERT_NE(shown, nullptr);
        // Scripted as a success, since a refusal would leave the key empty anyway and prove
        // nothing.
        answerNext(body.path, R"({"equipment": {"id": "e4", "eid": 200011, "clevel": 2}})");
        tap(body.button);
        EXPECT_TRUE(areTouchesBlocked()) << "The request is on its way";
        shown->removeFromParent();
        // The registry holds on to the loaded node under this key, so removing it from the scene
        // alone would not let the body go.
        LuaManager::getInstance()->popObject(std::string{"[node]"} + body.module);
        awaitReplies();
        // One more frame gives work put off by the reply a chance to run before the checks.
        runFrames(1);
        EXPECT_EQ(handedBack(body), nullptr);
    }
    EXPECT_THAT(posted_, ::testing::IsEmpty());
    EXPECT_EQ(toast(), "");
}

TEST_F(EquipmentBodiesTest, TheComposeBodyCountsTheFragmentSetsThatAreComplete) {
    const struct {
        // Fragments the player owns. A set takes 20, so 8 make 0 pieces and 20 make 1.
        int held;
        const char *count, *ready, *state;
    } cases[] = {{8, "8/20", "可合成 0 件", "未集齊"}, {20, "20/20", "可合成 1 件", "可合成"}};
    for (const auto& [held, count, ready, state] : cases) {
        SCOPED_TRACE(held);
        // Replaces the constructor's player with one that holds the given number of fragments; the
        // second download brings that number to the device.
        signInAsAdvanced(formatText(R"({"item": {"600051": %d}})", held));
        downloadBelongings();
        // This body has no row in kBodies, so the steps of open() are done by hand, again with the
        // push before the load.
        LuaManager::getInstance()->pushObject("[model]EquipmentHeCheng", piece("e1"));
        Node* shown = LuaManager::getInstance()->loadNodeFromFile("gui.ui.equipment.Composite");
        ASSERT_NE(shown, nullptr);
        scene()->addChild(shown);
        ObserverManager::postMessage("HeChengEquipment");
        EXPECT_EQ(textOf(shown, "Label_KeHeCheng"), ready);
        Node* row = shown->find("Row_600051");
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(textOf(row, "Label_MingZi"), "金爪碎片");
        EXPECT_EQ(textOf(row, "Label_JinDu"), count);
        EXPECT_EQ(textOf(row, "Label_ZhuangTai"), state);
        EXPECT_FALSE(shown->find("Label_KongWei")->isVisible());
        // The null is the expected result here: the body has no such button at all, not a disabled
        // one.
        EXPECT_EQ(shown->find<Button>("Button_HeCheng"), nullptr) << "No request composes equipment";
        shown->removeFromParent();
    }
    EXPECT_FALSE(hasLogged("Missing")) << log();
}

}  // namespace
}  // namespace Testing
