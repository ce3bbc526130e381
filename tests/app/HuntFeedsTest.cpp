/*
 * Checks that the hunt counts come with the login, fall to zero at the logout and stay there for a
 * new account.
 */
#include "app/AppTest.h"
#include "core/tables/DataManager.h"
#include "game/map/hunts/HuntManager.h"

namespace Testing {
namespace {

class HuntFeedsTest : public AppTest {
protected:
    /// Today's and the total count of a row.
    static std::pair<int, int> counts(const std::string& id) {
        // The id must name an existing row. A row without catches still exists and reads 0 and 0,
        // as 33 does.
        const HuntRecordModel* row = findRow<HuntRecordModel>(id);
        return {row->todayCount(), row->totalCount()};
    }
};

TEST_F(HuntFeedsTest, TheLoginBringsTheCatchesAndTheNextPlayerStartsFromNone) {
    playToHome();
    EXPECT_EQ(counts("31"), std::pair(3, 87));
    EXPECT_EQ(counts("24"), std::pair(12, 318));
    EXPECT_EQ(counts("33"), std::pair(0, 0));

    tapAndSettle("Button_Logout");
    ASSERT_TRUE(isShown("Login"));
    EXPECT_EQ(counts("31"), std::pair(0, 0));

    playANewAccount();
    EXPECT_EQ(counts("31"), std::pair(0, 0));
    EXPECT_EQ(counts("24"), std::pair(0, 0));
}

}  // namespace
}  // namespace Testing
