#include "app/AppTest.h"
#include "core/tables/UIInfoModel.h"
#include "game/player/conditions/JumpFunction.h"

namespace Testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class FeatureJumpTest : public AppTest {
protected:
    static bool jump(int feature) {
        return JumpFunction::createWithString(formatText("[2, 4, %d]", feature))->execute();
    }
};

TEST_F(FeatureJumpTest, AnEntryHasExactlyThreeElements) {
    for (const char* entry : {"[2, 4]", "[2, 4, 101, 1]", R"({"a": 2, "b": 4, "c": 101})"}) {
        EXPECT_EQ(JumpFunction::createWithString(entry), nullptr) << entry;
    }
}

}  // namespace
}  // namespace Testing
