package tour.chapters;

import cn.orvelle.sdk.SDKManager;
import tour.Chapter;

/** What the chapters share that play the game: the way from a cold start to the home screen, and on to a feature. */
abstract class Playing extends Chapter {
    /** The accounts, by which {@code server().read} and {@code editPlayer} know the two players. */
    protected static final String ADVANCED = "advanced";
    protected static final String NEWCOMER = "newcomer";
    protected static final String PASSWORD = "reed-and-rush";
    protected static final String START = "Button_DengLuYouXi";

    // What the chapters ask of the game, as Lua.
    protected static final String BAG = "qm.UserManager:getInstance():user():petBag()";
    protected static final String ITEMS = "qm.ItemManager:getInstance()";
    /** The frame of the screen that is open over the home screen: the scene's child that has one. */
    protected static final String SCREEN_FRAME = """
            (function()
                for _, child in ipairs(tour.scene():children()) do
                    if child.panelFramework then return child:panelFramework() end
                end
            end)()""";

    /** Launches the app and ends on the home screen, as the player who has everything. */
    protected final void startAsAdvanced() {
        launchWithAccountPanel();
        logIn(ADVANCED);
        tap(START);
        waitForHome();
    }

    /** The same as a player who has just created a role, which an account does only once. */
    protected final void startAsNew() {
        launchWithAccountPanel();
        logIn(NEWCOMER);
        createRole();
    }

    /** From the login screen to the home screen, for an account that is signed in and has no role. */
    protected final void createRole() {
        tap(START);
        waitForGone("LoadingView");
        type("SelectRole/TextField_Name", "小羽");
        tap("SelectRole/Button_Create");
        waitForHome();
    }

    protected final void launchWithAccountPanel() {
        deploy("isShowLoginPanel", "true");
        launch();
    }

    /** Signs in on the account panel, and stays on the login screen. */
    protected final void logIn(String account) {
        waitForLua("tour.find('Image_2'):runningActionCount() == 0");
        retype("EditBox_Username", account);
        retype("EditBox_Password", PASSWORD);
        tap("Button_Login");
        waitForGone("LoadingView");
    }

    /** Signs in as that user of the sample channel, and stays on the login screen. */
    protected final void logInThroughSDK(String user) {
        SDKManager.getInstance().channel().setUser(user);
        tap(START);
        waitForCall("showFloatButtonByHandler(true)");
        tap("SystemNotification/Button_Close");
    }

    protected final void waitForHome() {
        waitFor("Home");
        waitForGone("LoadingView");
    }

    /** Taps its way from the home screen to a feature, such as 503, and waits for any spinner to go. */
    protected final void jump(int feature) {
        tap("Home/" + placeOf(feature));
        if (isShown("Home/Panel_Menu")) tap("Home/Panel_Menu/Jump_" + feature);
        waitForGone("LoadingView");
    }

    /** The place of the home screen that leads to the feature, itself or through its menu. */
    protected final String placeOf(int feature) {
        return lua("""
                (function()
                    for name, features in pairs(require("gui.ui.home.places")) do
                        for _, id in ipairs(features) do if id == %d then return name end end
                    end
                end)()""".formatted(feature));
    }

    private void retype(String field, String text) {
        run("tour.find('" + field + "'):setText('')");
        type(field, text);
    }
}
