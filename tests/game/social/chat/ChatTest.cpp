/*
 * Checks private chat, world chat, the chat database and boss links for a signed-in player.
 * Private messages come in by push, by offline download or by sending, and are read back either
 * from memory or, after comeBack, from what was stored. The constructor subscribes before it signs
 * in, and heard_ collects the notifications in order. Replies count only after awaitReplies, and
 * an echo over the socket needs a wait of its own.
 */
#include "core/notifications/ObserverManager.h"
#include "game/player/UserManager.h"
#include "game/social/chat/ChatDBHelper.h"
#include "game/social/chat/PrivateChatManager.h"
#include "game/social/chat/WorldChatManager.h"
#include "game/social/friends/FriendDBHelper.h"
#include "game/social/friends/FriendModel.h"
#include "support/GameTest.h"

namespace Testing {
namespace {

using ::testing::ElementsAre;

class ChatTest : public GameTest, public ObserverListener {
protected:
    ChatTest() {
        // Each pass makes its own string, which ends with the pass, so the handler has to capture
        // name by copy.
        for (const std::string name : {"PrivateChatNewMessage", "PrivateChatSendMessage", "WorldChatNewMessage"}) {
            ObserverManager::addObserverString(name, this,
                                               [=, this](const std::string& id) { heard_.push_back(name + " " + id); });
        }
        signInAsAdvanced();
    }

    static PrivateChatManager& chats() { return *PrivateChatManager::getInstance(); }
    static WorldChatManager& world() { return *WorldChatManager::getInstance(); }

    // The text is placed into the JSON unescaped, so it must not contain quotes or backslashes.
    // The sender serves as both id and name: "a" is called "Mr a".
    static std::string from(const std::string& sender, const std::string& text, int time = 100) {
        return formatText(R"({"msg": "%s", "time": %d, "sender": {"id": "%s", "name": "Mr %s", "level": 9}})", text,
                          time, sender, sender);
    }

    static void receive(const std::string& sender, const std::string& text, int time = 100) {
        chats().receivePush(json(from(sender, text, time)));
    }

    template <class T>
    static std::string textsOf(const RetainedVector<T>& messages) {
        std::string texts;
        // Every text is followed by a bar, so "one" and "two" give "one|two|" and an empty list
        // gives an empty string.
        for (T* message : messages) texts += static_cast<ChatModel*>(message)->message() + "|";
        return texts;
    }

    /// What was in memory is lost, as by a restart.
    void comeBack() {
        signInAsNew();
        // Without this call the chat manager would not be used between the two sign-ins, and might
        // never notice that the player had changed.
        chats().unreadSessionCount();
        signInAsAdvanced();
    }

    std::vector<std::string> heard_;
};

TEST_F(ChatTest, ReadingOneMessageLeavesEveryOtherUnread) {
    receive("a", "one");
    receive("a", "two");
    // This differs from the first message only in its time, so reading the first must not mark
    // this one as read as well.
    receive("a", "one", 101);
    receive("b", "one");
    EXPECT_EQ(heard_.back(), "PrivateChatNewMessage b");

    signInAsNew();
    EXPECT_EQ(chats().getLatestMessage("a"), nullptr);
    // The same sender, text and time arrive for another player, whose copy must keep its own
    // unread state to the end of the test.
    receive("a", "one");

    signInAsAdvanced();
    // The oldest message comes out first. table.concat accepts only strings and numbers, so isRead
    // has to reach Lua as a number.
    EXPECT_EQ(lua<std::string>(R"(local m = qm.PrivateChatManager:getInstance():popMessage("a")
                                  return table.concat({m:name(), m:level(), m:message(), m:isRead()}, " "))"),
              "Mr a 9 one 1");
    comeBack();
    EXPECT_EQ(textsOf(chats().getMessagesHistory("a")), "one|two|one|");
    // Three messages came from "a" and one was popped, which leaves two unread even after memory
    // is lost.
    EXPECT_EQ(chats().unreadMessageCount("a"), 2);
    EXPECT_EQ(chats().unreadSessionCount(), 2);

    chats().clearMessageQueue("a");
    EXPECT_EQ(chats().popMessage("a"), nullptr);
    comeBack();
    EXPECT_EQ(chats().unreadMessageCount("a"), 0);
    EXPECT_EQ(chats().unreadMessageCount("b"), 1);

    signInAsNew();
    EXPECT_EQ(chats().unreadMessageCount("a"), 1);
}

TEST_F(ChatTest, ASentMessageIsStoredAsItWasWritten) {
    // Holds a quote that would end an SQL literal, a format specifier, an emoji and bytes that are
    // not valid UTF-8. All of it has to come back byte for byte.
    const std::string awkward = "'); drop table chat; -- \"%s\" 😀 \xFF\xE7";
    receive("a", "hello");
    chats().clearMessageQueue("a");
    // Sets the session far back, so that the later match with the latest message can only come
    // from sending.
    UserManager::getInstance()->updateSessionTime("a", 1);
    chats().sendMessage("", "to nobody");
    chats().sendMessage("stranger", "who?");
    chats().sendMessage("a", awkward);
    lua("qm.PrivateChatManager:getInstance():sendMessage('a', 'k')");
    EXPECT_EQ(heard_.back(), "PrivateChatSendMessage a");
    awaitReplies();

    // Four sends lead to three requests, and nothing is kept here for "stranger".
    EXPECT_EQ(server_.requests("chat/friend").size(), 3);
    EXPECT_EQ(sent("chat/friend").parameter("msg"), "k");
    EXPECT_EQ(sent("chat/friend").parameter("fid"), "a");
    // The player's own two messages wait in the queue like received ones, but they do not make the
    // session count as unread.
    EXPECT_EQ(chats().unreadMessageCount("a"), 2);
    EXPECT_EQ(chats().unreadSessionCount(), 0);

    comeBack();
    // The server was sent plain "k", while the copy kept here is padded with spaces to four
    // characters.
    EXPECT_EQ(textsOf(chats().getMessagesHistory("a")), "hello|" + awkward + "|k   |");
    const ChatModel* latest = chats().getLatestMessage("a");
    EXPECT_EQ(latest->name(), currentUser()->name());
    EXPECT_EQ(latest->friendModel()->sessionTime(), latest->timestamp());
    EXPECT_EQ(chats().getLatestMessage("stranger"), nullptr);
    // With a limit of 2 the newest message comes first, the reverse of the history. A limit of 0
    // below returns everything that is left.
    EXPECT_EQ(textsOf(ChatDBHelper{}.queryAll(2)), "k   |" + awkward + "|");

    // This empties memory only: once the player's own rows are removed, the database still has
    // "hello".
    chats().clearAll();
    EXPECT_EQ(chats().getLatestMessage("a"), nullptr);
    EXPECT_TRUE(ChatDBHelper{}.remove("isMine = 1", {}));
    EXPECT_EQ(textsOf(ChatDBHelper{}.queryAll(0)), "hello|");
}

TEST_F(ChatTest, ARefusalClosesThatChannelAlone) {
    const auto write = [] {
        world().sendMessage("all");
        chats().sendMessage("a", "you");
        awaitReplies();
    };
    refuseNext("chat/world", 7, "too loud");
    write();
    EXPECT_EQ(toast(), "too loud");
    write();
    EXPECT_EQ(toast(), "您已被禁止在世界聊天发言！");
    refuseNext("chat/friend", 7, "too rude");
    write();
    write();
    EXPECT_EQ(toast(), "您已被禁止在私聊发言！");
    EXPECT_EQ(server_.requests("chat/world").size(), 1);
    // The four writes leave three private messages. The third was refused by the server and is
    // kept all the same, while the fourth was stopped here before it was stored.
    EXPECT_EQ(textsOf(chats().getMessagesHistory("a")), "you|you|you|");
}

TEST_F(ChatTest, MessagesWaitOnTheServerForAPlayerWhoIsAway) {
    changeOnServer(R"({"message": [)" + from("a", "early", 10) + ", null, " + from("b", "late", 20) + "]}");
    const auto download = [] {
        lua("qm.PrivateChatManager:getInstance():downloadOfflineMessages(function(ok) answer = tostring(ok) end)");
        awaitReplies();
        return lua<std::string>("return answer");
    };
    refuseNext("chat/message", 7, "busy");
    // A refused download must leave the messages on the server for the next try. The third call
    // succeeds too but announces nothing again, and the null entry is skipped.
    EXPECT_EQ(download(), "false");
    EXPECT_EQ(download(), "true");
    EXPECT_EQ(download(), "true");
    EXPECT_THAT(heard_, ElementsAre("PrivateChatNewMessage a", "PrivateChatNewMessage b"));
    // The session with the latest message is in front: "b" at 20 comes before "a" at 10.
    EXPECT_EQ(UserManager::getInstance()->getFriendList(ChatType::Private).front()->sessionTime(), 20);
}

TEST_F(ChatTest, AnEchoOfThePlayersOwnMessageIsFiledUnderItsReceiver) {
    // The sender is the player, so filing by sender would open a chat with oneself. The friend's
    // name has to come from receiver_info.
    Json::Value echo = json(from(currentUserId(), "my boss"));
    echo["receiver"] = "a";
    echo["receiver_info"] = json(R"({"id": "a", "name": "Reed"})");
    chats().receivePush(echo);
    comeBack();
    ASSERT_NE(chats().getLatestMessage("a"), nullptr);
    EXPECT_EQ(chats().getLatestMessage("a")->friendModel()->name(), "Reed");
}

TEST_F(ChatTest, TheWorldKeepsTheLatestFiftyAndThePlayersOwnOnce) {
    std::string history;
    for (int number = 1; number <= 49; ++number) history += from("w", std::to_string(number)) + ",";
    world().initHistoryWithString("{broken");
    // The closing null follows the last comma and must not count as a message, or the numbers
    // below would be off by one.
    world().initHistoryWithString(R"({"history": [)" + history + "null]}");
    EXPECT_EQ(idsOf(UserManager::getInstance()->getFriendList(ChatType::World)), "w");
    EXPECT_TRUE(FriendDBHelper{}.queryAll(0).empty());

    connectSocket();
    world().sendMessage("x");
    awaitReplies();
    const auto hasEchoArrived = [] { return lua<bool>("return qm.push ~= nil and qm.push.latest ~= nil"); };
    // The echo has to arrive before the history is checked, otherwise a doubled message could go
    // unseen.
    ASSERT_TRUE(waitUntil(hasEchoArrived));
    push(2, from("stranger", "hello"));
    EXPECT_THAT(heard_, ElementsAre("WorldChatNewMessage ", "WorldChatNewMessage "));
    // 49 old messages, "x" and "hello" make 51, so "1" drops out and "2" becomes the oldest of the
    // fifty.
    EXPECT_THAT(textsOf(world().messageHistory()), ::testing::EndsWith("|49|x   |hello|"));
    EXPECT_EQ(world().messageHistory().back()->name(), "");
    EXPECT_EQ(world().messageHistory().back()->level(), 0);

    EXPECT_EQ(world().popFront()->message(), "2");
    // Popping shortens only the waiting list, to 49, while the history keeps its 50.
    EXPECT_EQ(world().messageList().size(), 49);
    EXPECT_EQ(world().messageHistory().size(), 50);
}

TEST_F(ChatTest, ALinkOpensItsBossWhileThatIsThere) {
    constexpr const char* kScreen = "gui.ui.lbs.boss.BossInfo";
    int closings = 0;
    ObserverManager::addObserver("ClosePrivateChat", this, [&] { ++closings; });
    const auto follow = [](int type, const std::string& params) {
        lua("qm.ChatModel:createWithString(...):jump()",
            {formatText(R"({"sender": {"id": "a"}, "type": %d, "params": %s})", type, params)});
        awaitReplies();
    };
    // The fourth entry is the boss id. The third goes to the screen as text, and its apostrophe
    // must arrive unharmed.
    const std::string link = R"([1, "Look", "it's big", "b7", 0])";

    // Another type, missing params and params that are too short all end before the server is
    // asked.
    follow(1, link);
    follow(2, "null");
    follow(2, "[5]");
    EXPECT_TRUE(hasLogged("未知的链接类型"));
    EXPECT_TRUE(server_.requests("boss/validate").empty());

    answerNext("boss/validate", R"({"validate": false})");
    follow(2, link);
    EXPECT_EQ(toast(), "BOSS链接已失效");
    EXPECT_EQ(argumentsOfPanel(kScreen), std::nullopt);

    answerNext("boss/validate", R"({"validate": true})");
    follow(2, link);
    EXPECT_EQ(sent("boss/validate").parameter("boss"), "b7");
    EXPECT_EQ(sent("boss/validate").parameter("friend"), "a");
    EXPECT_EQ(argumentsOfPanel(kScreen), "it's big, a");
    // Only the link that opened its screen closed the chat, the expired one did not.
    EXPECT_EQ(closings, 1);
}

TEST_F(ChatTest, ALinkWhoseScreenIsBrokenOpensNothing) {
    int closings = 0;
    ObserverManager::addObserver("ClosePrivateChat", this, [&] { ++closings; });
    writeModule("gui.ui.lbs.boss.BossInfo", "error('broken')");
    answerNext("boss/validate", R"({"validate": true})");
    lua("qm.ChatModel:createWithString(...):jump()",
        {R"({"sender": {"id": "a"}, "type": 2, "params": [1, "", "", "b7"]})"});
    awaitReplies();
    EXPECT_THAT(takeScriptErrors(), ::testing::HasSubstr("broken"));
    EXPECT_EQ(argumentsOfPanel("gui.ui.lbs.boss.BossInfo"), std::nullopt);
    // The chat is closed even though the screen fails to load.
    EXPECT_EQ(closings, 1);
}

}  // namespace
}  // namespace Testing
