/*
 * Checks text input and text layout. The input tests tap edit boxes to direct the shared
 * keyboard's typing; the layout tests measure labels and rich text. Much of the text is Chinese,
 * whose characters take several bytes, so code that counts bytes instead of characters gives wrong
 * results here.
 */
#include "engine/widgets/Text.h"

#include "engine/widgets/Keyboard.h"
#include "engine/widgets/RichText.h"
#include "engine/widgets/TextField.h"
#include "support/EngineTest.h"
#include "support/Touching.h"

namespace Testing {
namespace {

using ::testing::ElementsAre;
using enum EditEvent;

class TextTest : public EngineTest {
protected:
    static EditBox* boxAt(Vec2 position) {
        auto* box = onStage(EditBox::create(Size{300, 50}, ""));
        box->setPosition(position);
        return box;
    }

    Keyboard* keyboard_ = Keyboard::getInstance();
};

TEST_F(TextTest, KeysGoToTheFieldThatWasTappedLast) {
    EditBox* name = boxAt({200, 200});
    EditBox* password = boxAt({200, 100});
    password->setPassword(true);
    std::vector<EditEvent> events;
    name->setEditHandler([&](EditEvent event) { events.push_back(event); });

    // No field has been tapped yet, so this must go nowhere.
    keyboard_->type("lost");
    typeInto(name, "小羽");
    tap(password);
    keyboard_->type("a密\n碼");
    keyboard_->deleteBackward();
    // Hits neither box and so takes the keys away from the password; the typing after it is
    // dropped.
    tap(Vec2{900, 500});
    keyboard_->type("lost");

    EXPECT_EQ(name->shownText(), "小羽");
    // Only this box has a handler, so nothing typed into the password may show up in the list.
    EXPECT_THAT(events, ElementsAre(Began, Changed, Ended, Returned));
    EXPECT_EQ(password->text(), "a密");
    // One star for a character: "a密" is two characters but four bytes.
    EXPECT_EQ(password->shownText(), "**");
}

TEST_F(TextTest, AFieldCountsCharactersAndGivesUpTheKeysWhenItLeaves) {
    std::vector<bool> keysShown;
    // A null field means that nobody has the keys now.
    keyboard_->setFocusHandler([&](const TextField* field) { keysShown.push_back(field != nullptr); });
    EditBox* box = boxAt({200, 200});
    box->setMaxLength(3);
    tap(box);
    keyboard_->type("一二三四");
    EXPECT_EQ(box->text(), "一二三");
    // A box that leaves the stage must give up the focus by itself, or the keyboard would go on
    // typing into it.
    box->removeFromParent();
    EXPECT_THAT(keysShown, ElementsAre(true, false));
}

TEST_F(TextTest, ALabelFollowsItsTextAndWrapsAtAGivenWidth) {
    auto* label = Text::create("一二三四五六", "", 20);
    const Size line = label->getContentSize();
    // Six square characters of 20; the slack allows for the font's own metrics.
    EXPECT_NEAR(line.width, 120, 4);
    // A width of 70 fits three characters of 20, which makes two rows. The zero leaves the height
    // to the text.
    label->setContentSize({70, 0});
    EXPECT_NEAR(label->getContentSize().height, 2 * line.height, 2);
}

TEST_F(TextTest, RichTextFlowsRunsAndNodesIntoRows) {
    auto* rich = RichText::create(110.F);
    rich->addText("一二三", {});
    rich->addText("四五六", {.color = Colors::Red});
    // Five characters of 20 fit into 110, and the sixth starts the second row, although the run
    // that it belongs to began in the first.
    EXPECT_EQ(rich->rowCount(), 2);
    const float lineHeight = rich->realSize().height / 2;

    auto* blank = Widget::create();
    blank->setContentSize({50, 60});
    rich->addNode(blank);
    // Follows the lone character in the second row at x = 20, and fits, since 20 + 50 is below
    // 110.
    EXPECT_NEAR(blank->boundingBox().left(), 20, 2);
    EXPECT_FLOAT_EQ(blank->boundingBox().bottom(), 0);
    // A row is as high as its tallest part, so the second row grows to 60.
    EXPECT_EQ(rich->getContentSize(), (Size{110, lineHeight + 60}));

    rich->clear();
    rich->addText("a\n\nunbreakablyunreasonablylong", {});
    // "a", the empty line, and at least three rows for the long word, which has to be split
    // inside.
    EXPECT_GE(rich->rowCount(), 5);
    EXPECT_FLOAT_EQ(rich->realSize().height, lineHeight * static_cast<float>(rich->rowCount()));
    EXPECT_LE(rich->realSize().width, 110);
}

}  // namespace
}  // namespace Testing
