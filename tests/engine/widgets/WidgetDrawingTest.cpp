/*
 * Puts widgets on a stage, renders them and checks the pixels or the draw calls that result. After
 * a widget is changed, touched or scrolled, a fresh screenshot has to be taken before the next
 * check, because a shot keeps the state it was taken in. The expected points count y upwards, so a
 * list's first row lies at the top of its window.
 */
#include "engine/widgets/Button.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/LayoutReader.h"
#include "engine/widgets/ListView.h"
#include "support/DrawingTest.h"
#include "support/Touching.h"

namespace Testing {
namespace {

using WidgetDrawingTest = DrawingTest;

TEST_F(WidgetDrawingTest, ALayoutShowsRoundedPanelsTitlesAndAClippedList) {
    auto* root = onStage(LayoutReader::readLayout(folder_.write("Screen.json", R"({"panel": "", "children": [
        {"panel": "", "at": [100, 100], "size": [300, 200], "fill": "#00f", "radius": 30, "children": [
            {"button": "", "size": [160, 60], "fill": "#064", "radius": 12, "title": "確定", "fontSize": 36},
            {"textField": "", "at": ["50%", 35], "fill": "#333", "radius": 8, "placeholder": "點擊輸入"}]},
        {"list": "List", "at": [500, 100], "size": [200, 200], "children": [
            {"panel": "", "size": [200, 150], "fill": "#f00"}, {"panel": "", "size": [200, 150], "fill": "#0f0"}]}
    ]})")));
    ASSERT_TRUE(root) << log();

    Screenshot shot = screenshot();
    // The corner's arc has its centre at 130, 130 and a radius of 30. This point is about 38 away
    // from it, so the background shows.
    EXPECT_THAT(shot.at({103, 103}), looksLike(Colors::Black));
    EXPECT_THAT(shot.at({101, 200}), looksLike(Colors::Blue));
    // A child without "at" sits in the middle of its parent, here at 250, 200, so the button
    // covers this area and its white pixels come from the title.
    EXPECT_GT(shot.count(Colors::White, {{170, 170}, {160, 60}}), 200);
    EXPECT_THAT(shot.at({600, 200}), looksLike(Colors::Red));
    EXPECT_THAT(shot.at({600, 90}), looksLike(Colors::Black));

    // The window spans y 100 to 300. Moving the rows up by 100 brings the green one to 100 to 250
    // and pushes the red one past the top, where it must be clipped.
    dragBy(root->find("List"), {0, 100});
    shot = screenshot();
    EXPECT_THAT(shot.at({600, 200}), looksLike(Colors::Green));
    EXPECT_THAT(shot.at({600, 310}), looksLike(Colors::Black));
}

/// A row that counts how often it is drawn.
class CountedRow : public Creatable<CountedRow, Widget> {
public:
    int draws = 0;

protected:
    void draw(Renderer& renderer, const DrawState& state) override {
        ++draws;
        Widget::draw(renderer, state);
    }
};

TEST_F(WidgetDrawingTest, AListDrawsOnlyTheRowsInItsWindow) {
    auto* list = onStage(ListView::create());
    list->setContentSize({200, 300});
    std::vector<CountedRow*> rows;
    for (int index = 0; index < 10; ++index) {
        rows.push_back(CountedRow::create());
        rows.back()->setContentSize({200, 100});
        list->addItem(rows.back());
    }
    // Reading the marks also zeroes the counts, so a result covers just the drawing since the last
    // call.
    const auto drawn = [&] {
        std::string marks;
        for (CountedRow* row : rows) marks += row->draws > 0 ? '#' : '.';
        for (CountedRow* row : rows) row->draws = 0;
        return marks;
    };
    screenshot();
    EXPECT_EQ(drawn(), "###.......");
    // The window now covers 250 to 550 of the content, which cuts through rows 2 and 5.
    list->scrollTo({0, 250});
    screenshot();
    EXPECT_EQ(drawn(), "..####....") << "a row partly in the window is drawn";
}

TEST_F(WidgetDrawingTest, AButtonShowsThePictureOfItsState) {
    auto* button =
        onStage(Button::create(picture("up.png", 80, 40, Colors::White), picture("down.png", 8, 8, Colors::Red)));
    button->setPosition({200, 200});
    // This is 35 from the centre of a button 80 wide. An 8 by 8 picture reaches it only when
    // stretched to the button's size.
    const Vec2 nearEdge{235, 200};
    EXPECT_THAT(screenshot().at(nearEdge), looksLike(Colors::White));
    press(button);
    EXPECT_THAT(screenshot().at(nearEdge), looksLike(Colors::Red));
    release();
    button->setBright(false);
    EXPECT_THAT(screenshot().at(nearEdge), looksLike({120, 120, 120}));
}

TEST_F(WidgetDrawingTest, AnImageTakesEachPicturesSizeUntilItHasItsOwn) {
    auto* image = onStage(ImageView::create(picture("small.png", 10, 10, Colors::Red)));
    image->setPicture(picture("large.png", 30, 20, Colors::Green));
    EXPECT_EQ(image->getContentSize(), (Size{30, 20}));
    image->setContentSize({200, 200});
    image->setPicture(folder_ / "small.png");
    // The point is outside a 10 by 10 picture but inside the 200 by 200 box, so red proves that
    // the size set by hand was kept.
    EXPECT_THAT(screenshot().at({95, 95}), looksLike(Colors::Red));
    image->setPicture("gone.png");
    EXPECT_THAT(screenshot().at({95, 95}), looksLike(Colors::Black));
}

}  // namespace
}  // namespace Testing
