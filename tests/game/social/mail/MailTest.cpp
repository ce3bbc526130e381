/*
 * Tests the mailbox, the filling of text templates and the notices and news that scripts read.
 * Most tests call the manager through Lua and compare a one-line summary of the box, which shows a
 * wrong order or a wrong counter at once. Mails arrive by event, by script or by download, and all
 * three ways end in the same list.
 */
#include "game/social/mail/MailManager.h"
#include "game/social/mail/MailTables.h"
#include "support/GameTest.h"
#include "support/Tables.h"

namespace Testing {
namespace {

class MailTest : public GameTest {
protected:
    /// The ids, then the unread and the unreceived.
    static std::string box() {
        const MailManager* mail = MailManager::getInstance();
        return formatText("%s: %d %d", idsOf(mail->mailList()), mail->unreadMailCount(), mail->unreceivedMailCount());
    }

    // Takes a Lua method call with its arguments, such as "sortMail()". Replies are awaited before
    // the box is read, so that what the server answers is part of the result.
    static std::string after(const std::string& call) {
        lua("qm.MailManager:getInstance():" + call);
        awaitReplies();
        return box();
    }
};

TEST_F(MailTest, MailsAndNoticesFillTheirSlotsInOrder) {
    // Values fill the %s slots from left to right. Slots without a value stay as written, surplus
    // values are dropped, and %d and %n are plain text. A filled-in "%s" is not filled again:
    // "%s%s" with "%s" and "b" gives "%sb". A number in the list leaves its slot empty.
    const struct {
        const char* wording;
        const char* values;
        const char* text;
    } cases[] = {
        {"%s came", R"(["Reed"])", "Reed came"},  {"%s and %s", R"(["a"])", "a and %s"},
        {"only %s.", R"(["a", "b"])", "only a."}, {"%s%s 5%d%n", R"(["%s", "b"])", "%sb 5%d%n"},
        {"<%s><%s>", R"([7, "b"])", "<><b>"},     {"%s", "null", "%s"},
    };
    for (const auto& [wording, values, text] : cases) {
        setRows<MailTemplateModel>(formatText(R"([{"id": 4, "describe": "%s"}])", wording));
        EXPECT_EQ(MailModel::createWithString(formatText(R"({"type": 4, "info": %s})", values))->content(), text);
        setRows<NoticeModel>(formatText(R"([{"id": 4, "des": "%s"}])", wording));
        EXPECT_EQ(findRow<NoticeModel>(4)->generateContent(json(values)), text);
    }

    // A mail with its own content skips the template, so its %s stays and the infos are not kept.
    const MailModel* written = MailModel::createWithString(R"({"type": 4, "content": "own %s", "info": ["a"]})");
    EXPECT_EQ(written->content(), "own %s");
    EXPECT_TRUE(written->infos().empty());
}

TEST_F(MailTest, TheCountsFollowTheBox) {
    // Each mail goes to the front, so the last one to arrive leads. The second "a" is a duplicate
    // and "x" has neither content nor a known template, so both are left out. Unread are a, b and
    // c; unreceived are a and b, since c brings no reward.
    applyEvents(R"([{"eventType": 10, "params": [
        {"id": "a", "time": 30, "content": "-", "reward": [[1, 3, 5]]},
        {"id": "b", "time": 10, "content": "-", "reward": [[1, 3, 5]]},
        {"id": "a", "time": 99, "content": "twice"},
        {"id": "x", "type": 404},
        {"id": "c", "time": 20, "content": "-"},
        {"id": "d", "time": 5, "content": "-", "isread": 1, "isReceived": true, "reward": [[1, 3, 5]]}]}])");
    EXPECT_EQ(box(), "d c b a: 3 2");

    // Each step builds on the box left by the one before. Sorting puts the latest time first: 30,
    // 20, 10, 5. Repeated calls and unknown ids change nothing, and deleting b, unread and
    // unreceived, lowers both counters.
    const std::pair<const char*, const char*> steps[] = {
        {"sortMail()", "a c b d: 3 2"},         {"setMailReaded('a')", "a c b d: 2 2"},
        {"setMailReaded('a')", "a c b d: 2 2"}, {"setMailReaded('x')", "a c b d: 2 2"},
        {"recieveReward('c')", "a c b d: 2 2"}, {"recieveReward('x')", "a c b d: 2 2"},
        {"recieveReward('a')", "a c b d: 2 1"}, {"recieveReward('a')", "a c b d: 2 1"},
        {"deleteMail('x')", "a c b d: 2 1"},    {"deleteMail('d')", "a c b: 2 1"},
        {"deleteMail('b')", "a c: 1 0"},        {"clearData()", ": 0 0"},
    };
    for (const auto& [call, expected] : steps) EXPECT_EQ(after(call), expected) << call;
}

TEST_F(MailTest, ADownloadReplacesTheBoxAndAFailedOneEmptiesIt) {
    signInAsAdvanced();
    // The callback leaves its outcome in the global answer, where a later script can read it.
    const std::string download = "downloadMailList(function(ok, message) answer = tostring(ok) .. message end)";
    after("addNewMail({id = 'old', content = '-'})");
    EXPECT_EQ(after(download), "m1 m2: 1 1");
    EXPECT_TRUE(lua<bool>("return answer:find('^true') ~= nil and qm.MailManager:getInstance():isReady()"));
    EXPECT_EQ(lua<std::string>("return qm.MailManager:getInstance():mailList()[1]:content()"),
              "你在上週的競技場中名列第12，請收下這份獎勵。");

    // The refusal must empty the box that the first download filled and take back the ready state,
    // not keep old mails.
    refuseNext("user/mail", 7, "busy");
    EXPECT_EQ(after(download), ": 0 0");
    EXPECT_EQ(lua<std::string>("return answer"), "falsebusy");
    EXPECT_FALSE(MailManager::getInstance()->isReady());
}

TEST_F(MailTest, ScriptsReadNoticesAndNews) {
    EXPECT_EQ(lua<std::string>("return qm.DataManager_Lua:getNoticeModel(2):generateContent({'5'})"),
              "服務器將在5分鐘後維護。");
    EXPECT_EQ(lua<std::string>("return qm.DataManager_Lua:getSystemNotificationModel(1):content()"),
              "湖水上漲，岸邊會出現平日少見的精靈。");
}

}  // namespace
}  // namespace Testing
