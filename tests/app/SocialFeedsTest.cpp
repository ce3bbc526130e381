#include "app/AppTest.h"
#include "game/social/chat/PrivateChatManager.h"
#include "game/social/chat/WorldChatManager.h"

namespace Testing {
namespace {

class SocialFeedsTest : public AppTest {
protected:
    void switchToANewAccount() {
        tapAndSettle("Button_Logout");
        logIn("newcomer");
        tapAndSettle(kStart);
        createRole();
    }
};

TEST_F(SocialFeedsTest, MessagesComeWithTheLoginAndByPushAndStayWithTheirAccount) {
    changeOnServer(R"({"message": [{"msg": "while you were away", "sender": {"id": "a"}}]})");
    playToHome();
    push(3, R"({"msg": "and now", "sender": {"id": "a"}})");
    push(2, R"({"msg": "to all", "sender": {"id": "b"}})");
    EXPECT_EQ(PrivateChatManager::getInstance()->unreadMessageCount("a"), 2);
    EXPECT_EQ(WorldChatManager::getInstance()->messageHistory().size(), 1);

    switchToANewAccount();
    EXPECT_EQ(PrivateChatManager::getInstance()->unreadSessionCount(), 0);
    EXPECT_TRUE(WorldChatManager::getInstance()->messageHistory().empty());
}

}  // namespace
}  // namespace Testing
