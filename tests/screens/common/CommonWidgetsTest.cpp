/*
 * Drives a scrolling grid, a confirm dialog and a row of stars through direct calls, touches and
 * Lua, then checks positions, answers and glyphs. The grid tests share view_ and grid_, which
 * makeGrid replaces on each call. The dialog is held by a weak pointer, so the test can see when
 * it is destroyed.
 */
#include "engine/widgets/Button.h"
#include "engine/widgets/Text.h"
#include "screens/common/GridListView.h"
#include "screens/common/TongYongQueRenKuang.h"
#include "screens/common/XingJiUIHelper.h"
#include "support/ScriptTest.h"
#include "support/Touching.h"

namespace Testing {
namespace {

class CommonWidgetsTest : public ScriptTest {
protected:
    /// Three cells of 100 x 120 to a row, with margins of 10, in a view 400 wide.
    void makeGrid(float viewHeight, int itemCount) {
        view_ = onStage(ScrollView::create());
        view_->setContentSize({400, viewHeight});
        Node* cell = Node::create();
        cell->setContentSize({100, 120});
        grid_ = GridListView::create();
        grid_->initWithScrollView(view_);
        grid_->setItemModel(cell);
        grid_->setItemMargin(10, 10);
        grid_->setCountEachRow(3);
        for (int item = 0; item < itemCount; ++item) grid_->pushBackCustomItem(Node::create());
    }

    ScrollView* view_ = nullptr;
    Retained<GridListView> grid_;
};

TEST_F(CommonWidgetsTest, AGridFillsItsRowsFromTheTop) {
    makeGrid(200, 5);
    // Five cells make two rows of 120 + 10, so the content is 260 high. Item 4 is second in the
    // lower row: x = 100 + 10, y = 260 - 2 * 130 = 0.
    EXPECT_EQ(view_->innerSize().height, 260);
    EXPECT_EQ(grid_->items()[4]->position(), Vec2(110, 0));

    grid_->setGlobalMargin(5, 20);
    // Index 7 is out of range and removes nothing.
    grid_->removeItem(7);
    grid_->removeItem(0);
    EXPECT_EQ(view_->childCount(), 4);
    EXPECT_EQ(grid_->items()[3]->position(), Vec2(5, -20));

    makeGrid(500, 1);
    // One row is shorter than the view, so it hangs from the view's top: 500 - 130 = 370.
    EXPECT_EQ(grid_->items()[0]->position(), Vec2(0, 370));
}

TEST_F(CommonWidgetsTest, AGridSurvivesAScriptsOddNumbersAndReportsItsEdges) {
    makeGrid(200, 2);
    lua(R"(local grid = ...
           grid:setCountEachRow(0)
           grid:insertCustomItem(tv.Node:create(), 99)
           grid:insertCustomItem(tv.Node:create(), -1)
           edges = ""
           grid:scrolledToBottom(function(edge) edges = edges .. edge .. " " end))",
        {grid_});
    // Zero cells to a row counts as one, and both odd indices still insert, so four items make
    // four rows.
    EXPECT_EQ(view_->innerSize().height, 4 * 130);

    // With 520 of content in a view of 200, 320 can scroll. Pulling down meets the top edge, and
    // the 590 upwards is enough to reach the bottom.
    drag(Vec2{200, 150}, Vec2{200, 20});
    runFor(2);
    drag(Vec2{200, 10}, Vec2{200, 600});
    runFor(2);
    EXPECT_EQ(lua<std::string>("return edges"), "top bottom ");
}

TEST_F(CommonWidgetsTest, TheConfirmDialogAnswersOnceAndCloses) {
    const std::pair<const char*, const char*> cases[] = {{"Button_QueDing", "yes"}, {"Button_QuXiao", "no"}, {"", ""}};
    for (const auto& [button, expected] : cases) {
        std::string answers;
        const Weak dialog =
            onStage(TongYongQueRenKuang::createWithExit([&] { answers += "yes"; }, [&] { answers += "no"; }));
        runFor(0.25);
        // An empty name taps a bare point instead of a button, which closes the dialog without an
        // answer.
        for (int taps = 0; taps < 2; ++taps) *button ? tap(button) : tap(Vec2{20, 20});
        runFor(0.15);
        EXPECT_TRUE(dialog);
        runFor(0.1);
        EXPECT_FALSE(dialog);
        EXPECT_EQ(answers, expected);
    }
    EXPECT_NE(TongYongQueRenKuang::createWithCallbacks(QueRenKuangType::Alternative, {}), nullptr);
    EXPECT_FALSE(hasLogged("[Error]")) << log();
}

TEST_F(CommonWidgetsTest, ADamagedLayoutGivesNoDialog) {
    folder_.write("lib/Resources/resource/TongYongQueRenKuang.json", "{");
    EXPECT_EQ(TongYongQueRenKuang::createWithExit({}, {}), nullptr);
}

TEST_F(CommonWidgetsTest, StarRows) {
    // Each case is total, lit, glyphs: 3 lit of 5 gives three 0s, then two 1s. More lit than the
    // total adds no 1s, and negative numbers draw nothing.
    const std::tuple<int, int, const char*> cases[] = {
        {5, 3, "00011"}, {7, 2, "234"}, {0, 0, ""}, {2, 3, "000"}, {-1, -1, ""}};
    AtlasText* stars = AtlasText::create();
    for (const auto& [total, lit, glyphs] : cases) {
        XingJiUIHelper::getInstance()->draw(stars, total, lit);
        EXPECT_EQ(stars->text(), glyphs);
    }
}

}  // namespace
}  // namespace Testing
