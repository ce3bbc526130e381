/*
 * Feeds chat, mail, notices and wishes through login data and numbered server pushes, then checks
 * what the social managers and the notice label hold. Each test ends its session and expects the
 * managers to be emptied, since they are singletons that outlive an account.
 */
#include "app/AppTest.h"
#include "game/social/chat/PrivateChatManager.h"
#include "game/social/chat/WorldChatManager.h"
#include "game/social/mail/MailManager.h"
#include "game/social/wishes/WishManager.h"

namespace Testing {
namespace {

class SocialFeedsTest : public AppTest {};

TEST_F(SocialFeedsTest, MessagesComeWithTheLoginAndByPushAndStayWithTheirAccount) {
    changeOnServer(R"({"message": [{"msg": "while you were away", "sender": {"id": "a"}}]})");
    playToHome();
    push(3, R"({"msg": "and now", "sender": {"id": "a"}})");
    push(2, R"({"msg": "to all", "sender": {"id": "b"}})");
    // One message came with the login data and one by push 3; push 2 goes to the world chat and
    // does not count here.
    EXPECT_EQ(PrivateChatManager::getInstance()->unreadMessageCount("a"), 2);
    EXPECT_EQ(WorldChatManager::getInstance()->messageHistory().size(), 1);

    switchToANewAccount();
    EXPECT_EQ(PrivateChatManager::getInstance()->unreadSessionCount(), 0);
    EXPECT_TRUE(WorldChatManager::getInstance()->messageHistory().empty());
}

TEST_F(SocialFeedsTest, MailAndNoticesArriveWithTheirTemplatesFilled) {
    const MailManager* mail = MailManager::getInstance();
    playToHome();
    EXPECT_TRUE(mail->isReady());
    push(20, R"({"id": "new", "type": 2, "info": ["蘆葦", "9"]})");
    ASSERT_EQ(idsOf(mail->mailList()), "new m1 m2");
    EXPECT_EQ(mail->mailList().front()->content(), "蘆葦送給你9朵花。");

    push(1, R"([404, ["nobody"]])");
    push(1, R"([2, ["5"]])");
    EXPECT_EQ(textOf("Label_Notice"), "服務器將在5分鐘後維護。");

    tapAndSettle("Button_Logout");
    EXPECT_TRUE(mail->mailList().empty());
}

TEST_F(SocialFeedsTest, ABlessingIsPushedAndTheWishEndsWithTheSession) {
    WishManager* wishes = WishManager::getInstance();
    playToHome();
    wishes->readOwnWish(json(R"({"wish": {"blessCount": 3}})"));
    // Adds one to the 3 blessings already there, giving 4; the 40 in the record does not enter the
    // count.
    push(9, R"({"record": [2, {"id": "a"}, "luck", 40]})");
    EXPECT_EQ(wishes->myWish()->blessCount(), 4);

    tapAndSettle("Button_Logout");
    EXPECT_EQ(wishes->myWish(), nullptr);
}

}  // namespace
}  // namespace Testing
