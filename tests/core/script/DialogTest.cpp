/*
 * Checks toasts, confirm dialogs and rich text as the player meets them: widgets are looked up on
 * the scene by name, buttons are tapped and pixels are counted. The dialogs are built by a script
 * module, while the function to call on confirmation stays on the C++ side, so the tests also
 * cover what happens when the script fails in between.
 */
#include "core/script/Dialog.h"

#include "core/script/RichUI.h"
#include "core/script/Tavin2d.h"
#include "core/tables/ColorModel.h"
#include "engine/widgets/RichText.h"
#include "engine/widgets/Text.h"
#include "support/DrawingTest.h"
#include "support/ScriptTest.h"
#include "support/Tables.h"
#include "support/Touching.h"

namespace Testing {
namespace {

using DialogTest = ScriptTest;

TEST_F(DialogTest, AToastIsShownLoggedAndGoesAway) {
    // The percent sign and the quotes must reach both the toast and the log unchanged, so the
    // message may not be used as a format or pasted into script text.
    Utils::Tavin2d::showMessage("100% 'sure'");
    EXPECT_EQ(toast(), "100% 'sure'");
    EXPECT_TRUE(hasLogged("[Error][showMessage] 100% 'sure'"));
    runFor(3);
    EXPECT_EQ(toast(), "");
}

TEST_F(DialogTest, OnlyTheConfirmButtonConfirmsAndEitherCloses) {
    int confirmed = 0;
    // The cancel button comes first and the confirm button second, so a count of 1 after both
    // rounds means that cancelling closed the dialog without a call.
    for (const char* button : {"Button_QuXiao", "Button_QueDing"}) {
        Utils::Dialog::showConfirmDialog("是否繼續？", "detail", false, [&] { ++confirmed; });
        ASSERT_TRUE(scene()->find("ConfirmDialog"));
        EXPECT_EQ(scene()->find("ConfirmDialog")->localZOrder(), 100000);
        EXPECT_EQ(scene()->find<Text>("Label_XiaoWenZi")->text(), "detail");
        tap(button);
        EXPECT_FALSE(scene()->find("ConfirmDialog"));
    }
    EXPECT_EQ(confirmed, 1);

    // The flag leaves only the confirm button visible. Without a function to call, tapping it just
    // closes the dialog.
    Utils::Dialog::showConfirmDialog("", "", true, nullptr);
    EXPECT_FALSE(scene()->find("Button_QuXiao")->isVisible());
    tap("Button_QueDing");
    EXPECT_EQ(scene()->childCount(), 0);
}

TEST_F(DialogTest, AFailingScriptLeavesAnEarlierDialogAlone) {
    std::string confirmed;
    Utils::Dialog::showConfirmDialog("first", "", false, [&] { confirmed += "first"; });
    // Every later attempt to create a dialog now raises an error. The function of the second call
    // must not replace that of the first, whose dialog is still open.
    lua("require('gui.ui.dialogs.ConfirmDialog').create = error");
    Utils::Dialog::showConfirmDialog("second", "", false, [&] { confirmed += "second"; });
    EXPECT_NE(takeScriptErrors(), "");

    tap("Button_QueDing");
    EXPECT_EQ(confirmed, "first");
}

TEST_F(DialogTest, RichTextWrapsAndTakesTheColoursOfItsMarkup) {
    TestWindow window;
    setRows<ColorModel>(R"([{"id": 9, "colorrgb": [0, 255, 0]}])");
    RichUI* rich = onStage(RichUI::create(200));
    // The marked part loses its markup and takes the colour of row 9, green; the brackets around
    // the other words carry no markup and stay in the text.
    rich->addFormatedText("[o@c:9#效果: ]對敵方前排造成[大量]傷害", "", 30);
    rich->addBlank(10, 10);
    rich->adjustToRealHeight();

    EXPECT_EQ(rich->richText()->text(), "效果: 對敵方前排造成[大量]傷害");
    EXPECT_GT(rich->getContentSize().height, 60);
    const Screenshot picture = window.screenshot();
    EXPECT_GT(picture.count(Colors::Green, rich->boundingBox()), 20);
    EXPECT_GT(picture.count(Colors::White, rich->boundingBox()), 20);
}

}  // namespace
}  // namespace Testing
