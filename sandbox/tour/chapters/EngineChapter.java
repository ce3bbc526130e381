package tour.chapters;

import java.util.List;
import tour.Chapter;

/** The engine alone: a scripted layout with Chinese text, a list, an animation, a text field and a button. */
public final class EngineChapter extends Chapter {
    private static final String FIGURE_HEIGHT = "tour.find('Gallery/Figure'):position().y";

    @Override
    protected List<Runnable> launches() {
        return List.of(this::onAPhone, this::onATablet);
    }

    private void onAPhone() {
        launch();
        openGallery();
        expectText("Gallery/Title", "羽澤精靈圖鑑");
        snapshot("layout");

        drag("Creatures/#6", 0, 400);
        seconds(2);
        expectLua("tour.find('Creatures'):scrollOffset().y > 400");
        expectText("Caption", "暖茶仔在草地上散步");
        tap("Creatures/=細雨雲");
        expectText("Caption", "細雨雲在草地上散步");
        snapshot("scrolled");

        type("Nickname", "小雲");
        double ground = number(FIGURE_HEIGHT);
        tap("Call");
        expectText("Caption", "小雲跳起來了！");
        seconds(0.25);
        expect("the creature to be in the air", number(FIGURE_HEIGHT) > ground + 40);
        snapshot("tapped");

        stayInBackground(600);
        waitForLua("math.abs(" + FIGURE_HEIGHT + " - " + ground + ") < 0.01");
    }

    /** Touches find their widgets on a screen of another size and shape. */
    private void onATablet() {
        launch(1024, 768);
        openGallery();
        tap("Creatures/#3");
        tap("Call");
        expectText("Caption", "圓栗栗跳起來了！");
    }

    private void openGallery() {
        run("tour.scene():addChild(require('gui.ui.sample.Gallery').create(), 1000)");
        frames(1);
    }
}
