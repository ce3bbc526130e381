/*
 * Covers text from measuring to pixels: where rows break and how large a label becomes, which
 * needs no drawing context, then what text, atlas and bitmap labels put on the screen. The
 * expected sizes rest on ideographs being as wide as the font size, 20 at size 20. Drawn text is
 * counted with a margin, while atlas and bitmap glyphs have exact places.
 */
#include "engine/render/Font.h"
#include "engine/scene/labels/AtlasLabel.h"
#include "engine/scene/labels/BitmapLabel.h"
#include "engine/scene/labels/TextLabel.h"
#include "support/DrawingTest.h"

namespace Testing {
namespace {

using namespace Colors;
using TextLayoutTest = EngineTest;

TEST_F(TextLayoutTest, RowsBreakWhereAReaderExpects) {
    struct Case {
        std::string text;
        float width;
        std::vector<std::string_view> rows;
    };
    // At 65 three ideographs of 20 fit. A comma may not begin a row, so it takes the ideograph
    // before it along, and an opening bracket may not end one. Spaces at a break are dropped, and
    // a number moves down whole unless it is wider than a row itself. A row holds at least one
    // character however narrow it is, width 0 breaks at line ends only, and a torn UTF-8 sequence
    // is kept as it is.
    const Case cases[] = {
        {"一二三四五六七", 65, {"一二三", "四五六", "七"}},
        {"一二三，四五", 65, {"一二", "三，四", "五"}},
        {"一二「三四」", 65, {"一二", "「三", "四」"}},
        {"catch them  today", 70, {"catch", "them", "today"}},
        {"一二12345", 70, {"一二", "12345"}},
        {"1234567890", 60, {"12345", "67890"}},
        {"一二", 5, {"一", "二"}},
        {"一\r\n\n二三四\n", 0, {"一", "", "二三四", ""}},
        {"\xE4\xB8", 500, {"\xE4\xB8"}},
    };
    for (const Case& test : cases) EXPECT_EQ(Font::get("", 20).wrap(test.text, test.width), test.rows) << test.text;
}

TEST_F(TextLayoutTest, ALabelTakesTheSizeOfItsTextWithoutAContext) {
    TextLabel* label = TextLabel::create("精靈圖鑑", "fonts/absent.ttf", 20);
    const Size plain = label->getContentSize();
    EXPECT_NEAR(plain.width, 80, 1);
    EXPECT_NEAR(plain.height, 24, 2);
    // A font that is absent is replaced silently, unlike a damaged one, which is logged.
    EXPECT_EQ(log(), "");

    label->setOutline(Black, 3);
    // The outline adds 3 on each side, once around the whole text and not for each row.
    EXPECT_EQ(label->getContentSize(), (Size{plain.width + 6, plain.height + 6}));
    label->setDimensions({50, 0});
    // Two ideographs take 40 of the 50, so four make two rows. A height of 0 lets the text decide.
    EXPECT_EQ(label->getContentSize(), (Size{50, 2 * plain.height + 6}));
    label->setText("");
    EXPECT_EQ(label->getContentSize(), (Size{50, 0}));
}

TEST_F(TextLayoutTest, ALineIsHighEnoughForTheTailsOfItsLetters) {
    for (int size = 12; size <= 48; ++size) {
        const Font& font = Font::get("", static_cast<float>(size));
        Image image{5 * size, 2 * size};
        font.paint(image, "gjpqy", size, 0, White);
        int inkBelow = 0;
        // Rows count from 0, so the row at lineHeight() is the first one below the line: any ink
        // there would be cut off.
        for (int x = 0; x < image.width(); ++x) inkBelow += image.pixel(x, font.lineHeight()).a;
        EXPECT_EQ(inkBelow, 0) << size;
    }
}

TEST_F(TextLayoutTest, ADamagedFontIsNamedAndReplaced) {
    const TextLabel* label = TextLabel::create("精靈", folder_.write("torn.ttf", "not a font"), 20);
    EXPECT_NEAR(label->getContentSize().width, 40, 1);
    EXPECT_TRUE(hasLogged("torn.ttf"));
}

class LabelTest : public DrawingTest {
protected:
    template <class T>
    static T* inCorner(T* label) {
        label->setAnchorPoint({0, 0});
        return onStage(label);
    }

    /// Four cells of 10 x 10: red and green above, blue and yellow below.
    std::string cells() const {
        const Color colors[2][2] = {{Red, Green}, {Blue, Yellow}};
        Image image{20, 20};
        for (int y = 0; y < 20; ++y) {
            for (int x = 0; x < 20; ++x) image.setPixel(x, y, colors[y / 10][x / 10]);
        }
        return writePicture(folder_, "cells.png", image);
    }
};

TEST_F(LabelTest, TextIsOutlinedAlignedAndRepaintedWhenItChanges) {
    TextLabel* label = inCorner(TextLabel::create("田", "", 40));
    label->setTextColor(Yellow);
    label->setOutline(Red, 2);
    label->setDimensions({200, 120});
    // Screen areas count y upwards: 60 to 120 is the upper half of a label 120 high.
    const Rect upperLeft{{0, 60}, {60, 60}};
    const Rect lowerRight{{140, 0}, {60, 60}};
    Screenshot shot = screenshot();
    EXPECT_GT(shot.count(Yellow, upperLeft), 200);
    EXPECT_GT(shot.count(Red, upperLeft), 200);

    label->setAlignment(TextAlignment::Right);
    label->setVerticalAlignment(VerticalAlignment::Bottom);
    // The node's colour multiplies the text's: yellow times green gives green, and the red outline
    // turns black.
    label->setColor(Green);
    shot = screenshot();
    EXPECT_EQ(shot.count(Black, upperLeft), 60 * 60);
    EXPECT_GT(shot.count(Green, lowerRight), 200);
}

TEST_F(LabelTest, AnAtlasShowsItsCellsInTheOrderOfTheText) {
    // Cells are counted from '0' by rows: 3 is yellow, 0 red and 1 green. There is no cell 9, so
    // it takes no room and the width is 3 x 10.
    const AtlasLabel* label = inCorner(AtlasLabel::create("3091", cells(), Size{10, 10}, '0'));
    EXPECT_EQ(label->getContentSize(), (Size{30, 10}));
    const Screenshot shot = screenshot();
    EXPECT_EQ(shot.at({5, 5}), Yellow);
    EXPECT_EQ(shot.at({15, 5}), Red);
    EXPECT_EQ(shot.at({25, 5}), Green);

    EXPECT_EQ(AtlasLabel::create("0", cells(), Size{0, 10}, '0'), nullptr);
    EXPECT_TRUE(hasLogged("cells.png"));
}

TEST_F(LabelTest, ABitmapFontSetsItsGlyphsByAdvanceAndLine) {
    // Called for the file it writes, which the font names as its image.
    cells();
    const std::string font = folder_.write("numbers.fnt", R"(<font image="cells.png" lineHeight="12">
        <glyph char="+" x="0" y="0" width="10" height="10" advance="15"/>
        <glyph char="萬" x="0" y="10" width="10" height="10"/></font>)");
    BitmapLabel* label = inCorner(BitmapLabel::create("+?萬\n萬", font));
    // A font that fails to load leaves the label with the one it had.
    EXPECT_FALSE(label->setFontFile("absent.fnt"));
    EXPECT_TRUE(hasLogged("absent.fnt"));

    // "+" advances by 15, "?" has no glyph and takes nothing, and "萬" falls back to its width of
    // 10: 25 in all. Two lines of 12 give 24.
    EXPECT_EQ(label->getContentSize(), (Size{25, 24}));
    const Screenshot shot = screenshot();
    EXPECT_EQ(shot.count(Red, {{0, 12}, {10, 10}}), 100);
    EXPECT_EQ(shot.count(Blue, {{15, 12}, {10, 10}}), 100);
    EXPECT_EQ(shot.count(Blue, {{0, 0}, {10, 10}}), 100);
}

}  // namespace
}  // namespace Testing
