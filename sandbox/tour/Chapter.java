package tour;

import cn.orvelle.app.TavinEngine;
import cn.orvelle.app.UIFragment;
import cn.orvelle.desktop.Device;
import cn.orvelle.desktop.Transcript;
import cn.orvelle.desktop.UiThread;
import java.time.Duration;
import java.time.Instant;
import java.util.List;
import java.util.Objects;
import java.util.function.BooleanSupplier;
import java.util.function.Predicate;

/**
 * A stretch of play, and all that it can do. {@code chapters/PetsChapter.java} is the chapter "pets".
 *
 * <p>A node is named by a path such as "Shop/list/buy", in which each name is looked for at any depth below the one
 * before. Only nodes that are shown count, and of several the topmost. A step "#2" is the second child, and "=購買" a
 * node that shows that text. Whatever takes a node waits for it first.
 */
public abstract class Chapter {
    static final String PACKAGE = "tour.chapters.";

    private static final int SECONDS_OF_PATIENCE = 60;
    private static final Duration REAL_PATIENCE = Duration.ofSeconds(5);
    private static final int FRAMES_BETWEEN_LOOKS = 3;
    private static final int FRAMES_OF_A_DRAG = 12;

    private record Pixel(float x, float y) {}

    private Launch launch;

    /** What happens in each start of the app. Each is a new process, on the data and the server of the one before. */
    protected abstract List<Runnable> launches();

    static Chapter named(String name) {
        String className = PACKAGE + Character.toUpperCase(name.charAt(0)) + name.substring(1) + "Chapter";
        try {
            return (Chapter) Class.forName(className).getConstructor().newInstance();
        } catch (ReflectiveOperationException failure) {
            throw new IllegalArgumentException(className + " is no chapter", failure);
        }
    }

    final void play(int index, Launch within) {
        launch = within;
        launches().get(index).run();
    }

    // The app and what stands around it

    /** The server can be prepared before this; everything else comes after. */
    protected final void launch() {
        launch(Device.USUAL_WIDTH, Device.USUAL_HEIGHT);
    }

    protected final void launch(int screenWidth, int screenHeight) {
        launch.startApp(screenWidth, screenHeight);
        frames(1);
    }

    /** Gives the launch that follows a deployment setting, such as "isShowLoginPanel". */
    protected final void deploy(String name, String value) {
        launch.deployment.put(name, value);
    }

    protected final ServerControl server() {
        return launch.server;
    }

    protected final Device device() {
        return launch.device();
    }

    /** The Java map, for what the player does to it: {@code onUiThread(() -> map().press("scan"))}. */
    protected final UIFragment map() {
        return UIFragment.create();
    }

    /** Does what the player would do to a Java view, on its thread, and runs a frame. */
    protected final void onUiThread(Runnable work) {
        UiThread.post(work);
        launch.settle();
        frames(1);
    }

    // Time

    protected final void frames(int count) {
        for (int frame = 0; frame < count; ++frame) launch.frame();
    }

    protected final void seconds(double seconds) {
        frames((int) Math.round(seconds * Launch.FRAMES_A_SECOND));
    }

    /** Moves the wall clock on, with no frame in between. */
    protected final void skip(long seconds) {
        launch.stepClock(seconds * 1_000_000);
    }

    protected final void stayInBackground(long seconds) {
        TavinEngine.nativeEnterBackground();
        skip(seconds);
        TavinEngine.nativeEnterForeground();
        frames(1);
    }

    // Waiting

    protected final void waitUntil(String what, BooleanSupplier condition) {
        waitUntil(what, SECONDS_OF_PATIENCE, condition);
    }

    /** Runs frames until the condition holds. It fails once that much game time, and some real time, has passed. */
    protected final void waitUntil(String what, int seconds, BooleanSupplier condition) {
        Instant realDeadline = Instant.now().plus(REAL_PATIENCE);
        for (int frames = 0; !condition.getAsBoolean(); frames += FRAMES_BETWEEN_LOOKS) {
            boolean isInTime = frames < seconds * Launch.FRAMES_A_SECOND || Instant.now().isBefore(realDeadline);
            expect(what + ", in time", isInTime);
            // Nothing announces a push or a download, so game time must not run away from them.
            TavinEngine.nativeAwaitWork(1);
            frames(FRAMES_BETWEEN_LOOKS);
        }
    }

    protected final void waitFor(String node) {
        waitUntil(node + " to be shown", () -> isShown(node));
    }

    protected final void waitForGone(String node) {
        waitUntil(node + " to be gone", () -> !isShown(node));
    }

    protected final void waitForLua(String expression) {
        waitUntil(expression, () -> holds(expression));
    }

    /** This and the next three look back to the start of the launch, and no line satisfies two waits. */
    protected final void waitForRequest(String path) {
        waitForLine("the request " + path, (Journal.REQUEST + path)::equals);
    }

    /** Any piece of the call's line in the transcript, such as "setLoadingProgress(45)". */
    protected final void waitForCall(String call) {
        waitForLine("the call " + call, line -> line.startsWith(Journal.CALL) && line.contains(call));
    }

    protected final void waitForToast(String text) {
        waitForLine("the toast " + text, line -> line.startsWith(Journal.TOAST) && line.contains(text));
    }

    protected final void waitForLog(String text) {
        waitForLine("the log line " + text, line -> !line.startsWith(Journal.DECLARED_ERROR) && line.contains(text));
    }

    private void waitForLine(String what, Predicate<String> wanted) {
        waitUntil(what, () -> launch.claimLine(wanted));
    }

    // The finger and the keys

    /** A real touch at the node's centre: whatever covers the node takes it instead. */
    protected final void tap(String node) {
        hold(node, 0);
    }

    protected final void hold(String node, double seconds) {
        Pixel centre = centreOf(node);
        touch(TavinEngine.TOUCH_BEGAN, centre);
        seconds(seconds);
        touch(TavinEngine.TOUCH_ENDED, centre);
    }

    /** From the node's centre, by that many pixels to the right and upward. */
    protected final void drag(String node, float right, float up) {
        Pixel from = centreOf(node);
        drag(from, new Pixel(from.x + right, from.y - up));
    }

    protected final void drag(String node, String ontoNode) {
        drag(centreOf(node), centreOf(ontoNode));
    }

    /** Taps the field, types the text after what it holds, and presses Enter. */
    protected final void type(String field, String text) {
        tap(field);
        TavinEngine.nativeType(text);
        TavinEngine.nativePressKey(TavinEngine.KEY_ENTER);
        frames(1);
    }

    private void drag(Pixel from, Pixel to) {
        touch(TavinEngine.TOUCH_BEGAN, from);
        for (int step = 1; step <= FRAMES_OF_A_DRAG; ++step) {
            float done = (float) step / FRAMES_OF_A_DRAG;
            touch(TavinEngine.TOUCH_MOVED, new Pixel(from.x + (to.x - from.x) * done, from.y + (to.y - from.y) * done));
        }
        touch(TavinEngine.TOUCH_ENDED, to);
    }

    private void touch(int phase, Pixel pixel) {
        TavinEngine.nativeTouch(phase, pixel.x, pixel.y);
        frames(1);
    }

    private Pixel centreOf(String node) {
        waitFor(node);
        String[] fractions = ask("placeOnScreen", node).split(" ");
        float across = Float.parseFloat(fractions[0]);
        float down = Float.parseFloat(fractions[1]);
        expect(node + " to be on the screen", across >= 0 && across <= 1 && down >= 0 && down <= 1);
        return new Pixel(across * device().width(), down * device().height());
    }

    // Looking

    /** Runs Lua statements, in which {@code tour.find(path)} answers a node. */
    protected final void run(String script) {
        launch.run(script);
    }

    /** The value of a Lua expression, as {@code tostring} writes it. */
    protected final String lua(String expression) {
        return launch.evaluate(expression);
    }

    protected final double number(String expression) {
        return Double.parseDouble(lua(expression));
    }

    protected final boolean holds(String expression) {
        return Boolean.parseBoolean(lua("not not (" + expression + ")"));
    }

    protected final boolean isShown(String node) {
        return Boolean.parseBoolean(ask("isShown", node));
    }

    protected final String textOf(String node) {
        waitFor(node);
        return ask("textOf", node);
    }

    private String ask(String function, String node) {
        return lua("tour.%s([==[%s]==])".formatted(function, node));
    }

    /** Requests, pushes, calls into Java and log lines since the start of the launch, in their order. */
    protected final List<String> lines() {
        return List.copyOf(launch.lines());
    }

    /** The lines so far that fail the chapter, as the tour counts them at its end. */
    protected final List<String> faults() {
        return launch.journal.faults();
    }

    protected final void snapshot(String step) {
        launch.snapshot(step);
    }

    // Expecting

    protected final void expect(String what, boolean isSo) {
        if (!isSo) throw new AssertionError("Expected " + what);
    }

    protected final void expectEqual(String what, Object actual, Object wanted) {
        expect("%s to be %s, but it is %s".formatted(what, wanted, actual), Objects.equals(actual, wanted));
    }

    protected final void expectText(String node, String text) {
        expectEqual("the text of " + node, textOf(node), text);
    }

    protected final void expectLua(String expression) {
        expect(expression, holds(expression));
    }

    /** An error line that holds this text is part of the story, and does not fail the chapter. */
    protected final void allowError(String text) {
        Transcript.line(Journal.DECLARED_ERROR + text);
    }
}
