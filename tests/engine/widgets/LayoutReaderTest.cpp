/*
 * Checks the reader that turns JSON text into a tree of nodes or widgets. The tests write files
 * into the fixture's folder, read them back, and inspect the names, positions and texts of the
 * result. Small layouts show the defaults, three linked files show templates and repetition, and a
 * table of damaged files shows that a failure gives null and a single log line.
 */
#include "engine/widgets/LayoutReader.h"

#include "engine/widgets/Button.h"
#include "engine/widgets/ListView.h"
#include "engine/widgets/Text.h"
#include "support/EngineTest.h"

namespace Testing {
namespace {

using ::testing::AllOf;
using ::testing::HasSubstr;

class LayoutReaderTest : public EngineTest {
protected:
    // The name is fixed, so a new text replaces the last one, and a layout can refer to itself as
    // "Screen.json".
    Widget* read(const std::string& text) { return LayoutReader::readLayout(folder_.write("Screen.json", text)); }
};

TEST_F(LayoutReaderTest, NodesNeedFewKeys) {
    Widget* root = read(R"({"panel": "Root", "children": [
        // A comment.
        {"image": "Card", "size": [400, "50%"], "children": [
            {"button": "Ok", "title": "確定", "size": [100, 40], "at": ["25%", 30], "titleColor": "#f80", "z": 2},
            {"label": "Corner", "text": "hi", "anchor": [1, 1], "color": "#10203040", "visible": false}]},
        {"list": "List", "size": [100, 100], "margin": 5, "children": [{"panel": "", "size": [100, 50], "repeat": 3}]}
    ]})");
    ASSERT_TRUE(root) << log();
    // A root without a size fills the screen.
    EXPECT_EQ(root->getContentSize(), (Size{1136, 640}));
    // "50%" of 640 is 320. With no position given the card is centred: (1136 - 400) / 2 = 368 and
    // (640 - 320) / 2 = 160.
    EXPECT_EQ(root->find("Card")->boundingBox(), (Rect{{368, 160}, {400, 320}}));

    const auto* ok = root->find<Button>("Ok");
    // A percentage is taken of the parent, so "25%" of the card's 400 is 100.
    EXPECT_EQ(ok->position(), Vec2(100, 30));
    EXPECT_EQ(ok->title(), "確定");
    // The short form doubles its digits: f80 stands for ff8800.
    EXPECT_EQ(ok->titleColor(), (Color{255, 136, 0}));
    const auto* corner = root->find<Text>("Corner");
    // With an anchor but no position, the node sits at the same corner of its parent.
    EXPECT_EQ(corner->position(), Vec2(400, 320));
    // The fourth pair of digits is the opacity.
    EXPECT_EQ(corner->opacity(), 0x40);
    EXPECT_FALSE(corner->isVisible());
    // Three rows of 50 with two margins of 5 between them: 150 + 10 = 160.
    EXPECT_FLOAT_EQ(root->find<ListView>("List")->innerSize().height, 160);
}

TEST_F(LayoutReaderTest, TemplatesAreFilledInAndRepeated) {
    // The slot's "with" gives defaults for the placeholders. It names "caption" without a file,
    // which is looked up in the file that holds the template, not in the one that uses it.
    folder_.write("Common.json", R"({"templates": {
        "caption": {"label": "Caption{side}", "text": "{word} {i}"},
        "slot": {"panel": "Slot", "size": [50, 50], "tag": 7, "with": {"side": "", "word": "slot"},
                 "children": [{"like": "caption"}]}}})");
    // Overrides "side" but leaves "word" at its default, and turns the template's panel into a
    // button. Counting starts at 1, and three columns put the fourth copy in a second row.
    folder_.write("Bar.json", R"({"panel": "Bar", "children": [
        {"button": "Slot_{i}", "like": "Common.json#slot", "with": {"side": "_New"}, "children": [{"node": "Extra"}],
         "at": [10, 200], "repeat": 4, "from": 1, "columns": 3, "step": [60, -70]}]})");
    // The ending does not matter, as the content is the same JSON. A "like" without a "#" takes in
    // the whole file.
    const std::string file = folder_.write(
        "Scene.csb", R"({"node": "", "children": [{"node": "Holder", "children": [{"like": "Bar.json"}]}]})");

    Node* scene = LayoutReader::readScene(file);
    ASSERT_TRUE(scene) << log();
    EXPECT_EQ(scene->getChildByName("Holder")->children().front()->name(), "Bar");
    // The third copy is two steps to the right: 10 + 2 * 60 = 130.
    EXPECT_EQ(scene->find("Slot_3")->position(), Vec2(130, 200));
    auto* last = scene->find<Button>("Slot_4");
    ASSERT_TRUE(last);
    // The fourth starts the second row: back at x = 10, and 200 - 70 = 130.
    EXPECT_EQ(last->position(), Vec2(10, 130));
    EXPECT_EQ(last->tag(), 7);
    EXPECT_EQ(last->find<Text>("Caption_New")->text(), "slot 4");
    // The user's own children come after those of the template.
    EXPECT_EQ(last->children().back()->name(), "Extra");
}

TEST_F(LayoutReaderTest, ADamagedFileGivesNullAndOneLineThatSaysWhy) {
    // Pairs a faulty text with a part of the reason it must log. The bare node is valid JSON but
    // cannot be the root of a layout, which has to be a widget; the last case would otherwise
    // recurse without end.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"panel": )", "is not JSON"},
        {R"([])", "not an object"},
        {R"({"pannel": "A"})", "no kind"},
        {R"({"node": "A"})", "no widget"},
        {R"({"panel": "A", "title": "x"})", R"(panel "A": "title" is no key)"},
        {R"({"panel": "A", "image": "B"})", "is no key"},
        {R"({"panel": "A", "fill": "red"})", "not a colour"},
        {R"({"panel": "A", "at": [1]})", "not a pair"},
        {R"({"panel": "A", "size": ["wide", 1]})", "neither numbers"},
        {R"({"label": "A", "align": "middle"})", R"("align")"},
        {R"({"panel": "A", "children": [{"node": "", "repeat": 1e9}]})", "out of range"},
        {R"({"like": "Gone.json"})", "Gone.json"},
        {R"({"like": "Screen.json#gone"})", "no template"},
        {R"({"panel": "A", "children": [{"like": "Screen.json"}]})", "contains itself"},
    };
    for (const auto& [text, reason] : cases) {
        clearLog();
        EXPECT_FALSE(read(text)) << text;
        EXPECT_THAT(log(), AllOf(HasSubstr("Screen.json"), HasSubstr(reason))) << text;
        // A fault deep in the tree must not be reported again by the levels above it.
        EXPECT_EQ(std::ranges::count(log(), '\n'), 1) << text;
    }
    EXPECT_FALSE(LayoutReader::readScene("Nowhere.json"));
    EXPECT_TRUE(hasLogged("Nowhere.json"));
}

}  // namespace
}  // namespace Testing
