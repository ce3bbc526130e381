/*
 * Builds a screen from a script and works it by touch, which checks the script bindings and the
 * widgets together. The script mixes a layout read from a file with widgets it creates, and its
 * touch listener copies text between them.
 */
#include "engine/script/Interpreter.h"
#include "support/EngineTest.h"
#include "support/Touching.h"

namespace Testing {
namespace {

using WidgetScriptTest = EngineTest;

TEST_F(WidgetScriptTest, AScriptBuildsAScreenAndHearsItsTouches) {
    const std::string layout = folder_.write("Form.json", R"({"panel": "", "children": [
        {"textField": "Name", "at": [200, 400]}, {"list": "List", "size": [200, 200]}]})");
    // The layout's path arrives in the script as its "..." argument. The listener ignores phases
    // other than Ended, so one tap adds its text once.
    const Script::Value rich = Script::Interpreter::getInstance()->run(R"(
        local root = tv.readLayout(...)
        tv.Stage:getInstance():runningScene():addChild(root)
        local rich = tv.RichText:create(300)
        root:addChild(rich)
        root:addChild(tv.ImageView:create())
        local label = tv.Text:create("hint")
        label:setAlignment(tv.TextAlignment.Center)

        local button = tv.Button:create()
        button:setName("Send")
        button:setContentSize(200, 80)
        button:setFill({r = 20, g = 90, b = 200})
        button:setTitle("to ")
        button:addTouchEventListener(function(sender, phase)
            if phase ~= tv.TouchPhase.Ended then return end
            rich:addText(sender:title())
            rich:addText(root:find("Name"):text(), {fontSize = 30, color = {r = 255, g = 0, b = 0}})
        end)
        root:find("List"):addItem(button)
        root:find("List"):scrollToTop()
        return rich)",
                                                                       {layout});
    typeInto(scene()->find("Name"), "小羽");
    tap("Send");
    // The button's title "to " and the typed name are added one after the other, which gives a
    // single text.
    EXPECT_EQ(rich.callMethod("text").to<std::string>(), "to 小羽");
    EXPECT_EQ(log(), "");
}

}  // namespace
}  // namespace Testing
