package tour.chapters;

import cn.orvelle.app.TavinEngine;
import cn.orvelle.app.UIFragment;
import cn.orvelle.desktop.MapScene;
import java.util.ArrayList;
import java.util.HashMap;
import java.util.LinkedHashSet;
import java.util.List;
import java.util.Map;
import java.util.Random;
import java.util.Set;
import java.util.TreeMap;
import java.util.function.Consumer;

/**
 * A restless player: random touches over every screen and the map, while replies are held back, sockets drop and the
 * app spends time in the background, once for longer than the game lets a player stay signed in. Then a logout and a
 * login must still work, and the engine's live objects must not have grown.
 *
 * <p>The environment sets the round: {@code RESTLESS_TOUCHES} (a short round by default) and {@code RESTLESS_SEED}.
 * The seed is the log's first line and is named by a failure; the same seed makes the same choices, though a held
 * reply may arrive a frame sooner or later.
 *
 * <p>The live objects are counted on the login screen after a logout, which clears what the player owns: after a
 * warm-up, in the middle of the round and at its end. What may stay is said at {@link #LATE_FIRST_USES}; the counts on
 * the home screen after the login that follows are printed beside them, and grow with the player's pets and mail.
 */
public final class RestlessChapter extends Playing {
    private static final int SHORT_ROUND = 2000;
    private static final long DEFAULT_SEED = 20260305;
    private static final int WARM_UP_TOUCHES = 500;
    /**
     * Tables are read on their first use, and pictures and sprite sheets are kept by path, so objects stay that a
     * logout does not clear; they come in steps, the first time a screen or a battle needs them. The largest seen in a
     * second half is a first battle: the table of the species' battle figures (64 rows), the battle's sheets (90
     * frames) and their pictures, 173 objects in all. A screen that leaked at each opening would add more than this
     * allowance in the second half of a long round, and as much again in the next; a short round finds only a leak of
     * more than two objects in five touches of its second half.
     */
    private static final int LATE_FIRST_USES = 400;
    /** Fewer screens than this in a round would mean that the player was kept from most of the game. */
    private static final int FEWEST_SCREENS = 20;

    /** The game logs out a player who has been away this long, in seconds. */
    private static final int LONG_ABSENCE = 1800;
    /** The feature of the world map, and one jump in so many goes there. */
    private static final int MAP = 101;
    private static final int MAP_ODDS = 5;
    private static final int LONGEST_SHORT_TRIP = 900;
    private static final int LONGEST_HOLD_SECONDS = 40;
    private static final int MOST_PATHS_HELD = 3;
    private static final int LONGEST_HOLD_FRAMES = 90;
    private static final int MOST_FRAMES_BETWEEN = 8;
    private static final int FRAMES_OF_A_DRAG = 8;
    private static final int LONGEST_DRAG = 600;

    /** Steps on the login screen, or on the role's, before the player types the account in as a player would. */
    private static final int PATIENCE_AT_THE_DOOR = 40;
    /** Steps without a change of screen that count as stuck for good, or half the round when that is shorter. */
    private static final int STEPS_OF_A_STUCK_GAME = 4000;
    /** Steps with nothing to touch on the game's view while it is in front: longer than any reply is held. */
    private static final int STEPS_WITH_NOTHING_TO_TOUCH = 1000;
    private static final int STEPS_BETWEEN_LOOKS_AT_THE_LOG = 1000;
    private static final int STEPS_BETWEEN_REPORTS = 10_000;
    private static final int SECONDS_TO_SETTLE = 3;

    private static final List<String> TEXTS = List.of("", "小羽", "advanced", "a", "0", "-1", "99999999999999999999",
            "' OR 1=1 --", "%s%n%d", "<b>粗</b>", "\\n", "🐉🦊 鏡湖", "名".repeat(300), "  ", "null");
    private static final Set<String> DOORS = Set.of("Login", "SelectRole");
    /** Spinners, toasts and the ticker: no screen of their own. */
    private static final Set<String> PASSING =
            Set.of("", "LoadingView", "Toast", "keepNode_Home_Notification", "Netowrk_Overlay_Layer_Name");
    private static final String ROLE = "SelectRole";
    private static final String ACCOUNT_BOX = "EditBox_Username";

    /** What a round did, for the report. */
    private final Map<String, Integer> counts = new TreeMap<>();
    private final Set<String> screens = new LinkedHashSet<>();
    private final Map<String, Long> heldUntil = new HashMap<>();
    private final Set<String> paths = new LinkedHashSet<>();

    private Random random;
    private long seed;
    private int step;
    private int linesRead;
    private String lastScreens = "";
    private int stepsOnThisScreen;
    private int stuckAfter = STEPS_OF_A_STUCK_GAME;
    private String phase = "the warm-up";
    private int stepsAtTheDoor;
    private int stepsWithNothingToTouch;
    private List<Integer> features;

    private record Touchable(float across, float down, boolean isField, String name) {}

    @Override
    protected List<Runnable> launches() {
        return List.of(this::beRestless);
    }

    private void beRestless() {
        int touches = Integer.parseInt(setting("RESTLESS_TOUCHES", String.valueOf(SHORT_ROUND)));
        seed = Long.parseLong(setting("RESTLESS_SEED", String.valueOf(DEFAULT_SEED)));
        System.out.println("restless: seed " + seed + ", " + touches + " touches");
        random = new Random(seed);
        // A reply that never comes, or comes after its session has ended, is logged as such.
        allowError("[HttpClient::onHttpRequestCompleted] Bad response");
        allowError("[HttpClient::onHttpRequestCompleted] No request found");
        try {
            play(touches);
        } catch (AssertionError | RuntimeException failure) {
            throw new AssertionError("the seed %d, at step %d of %s on %s: %s".formatted(seed, step, phase,
                    lastScreens, failure.getMessage()), failure);
        }
    }

    private void play(int touches) {
        long started = System.nanoTime();
        startAsAdvanced();
        features = features();
        snapshot("start");
        stuckAfter = Math.min(STEPS_OF_A_STUCK_GAME, touches / 2);
        int warmUp = Math.max(WARM_UP_TOUCHES, touches / 4);
        for (step = 0; step < warmUp; ++step) touchSomething();
        Census before = census();
        String stateBefore = stateOfThePlayer();

        int longTrip = touches / 4 + random.nextInt(Math.max(1, touches / 2));
        Census middle = before;
        phase = "the round";
        for (step = 0; step < touches; ++step) {
            if (step == longTrip) stayAway(LONG_ABSENCE + 1 + random.nextInt(LONG_ABSENCE));
            if (step == touches / 2) {
                snapshot("middle");
                middle = census();
            }
            disturb();
            touchSomething();
            keepWatch();
        }
        Census after = census();
        snapshot("after-the-final-login");
        waitUntil("the socket to be open again", () -> server().tell("openSockets", "").equals("1"));

        System.out.printf("restless: %d touches after %d to warm up, in %.1f s%n", touches, warmUp,
                (System.nanoTime() - started) / 1e9);
        System.out.println("restless: " + counts);
        System.out.println("restless: " + screens.size() + " screens: " + String.join(" ", screens));
        System.out.printf("restless: live objects after a logout %d, %d, %d; after the login that follows %d, %d, %d%n",
                before.loggedOut, middle.loggedOut, after.loggedOut, before.home, middle.home, after.home);
        System.out.println("restless: the player had " + stateBefore + ", and now " + stateOfThePlayer());
        long early = middle.loggedOut - before.loggedOut;
        long late = after.loggedOut - middle.loggedOut;
        expect("the live objects after a logout to have stopped growing: %d more in the first half, %d in the second"
                        .formatted(early, late),
                late <= LATE_FIRST_USES);
        // A round that never reached the map or the screens, or held no reply, would prove nothing.
        expect("the map to have been played", screens.contains("map"));
        expect("at least %d screens, not %d".formatted(FEWEST_SCREENS, screens.size()), screens.size() >= FEWEST_SCREENS);
        expect("replies to have been held", counts.getOrDefault("paths held", 0) > 0);
    }

    private static String setting(String name, String fallback) {
        String value = System.getenv(name);
        return value == null || value.isBlank() ? fallback : value.strip();
    }

    // The touches

    private void touchSomething() {
        UIFragment map = UIFragment.shownMap();
        if (map != null && !map.scene().isCovered()) {
            actOnTheMap(map.scene());
        } else {
            actInTheGame();
        }
        frames(random.nextInt(MOST_FRAMES_BETWEEN + 1));
        noteScreens();
    }

    private void actInTheGame() {
        List<Touchable> touchables = touchables();
        stepsWithNothingToTouch = touchables.isEmpty() ? stepsWithNothingToTouch + 1 : 0;
        expect("something to touch on " + lastScreens, stepsWithNothingToTouch < STEPS_WITH_NOTHING_TO_TOUCH);
        int choice = random.nextInt(100);
        if (isAtTheDoor() && stepsAtTheDoor > PATIENCE_AT_THE_DOOR) {
            comeIn();
        } else if (choice < 8 && isHomeOnTop()) {
            jumpSomewhere();
        } else if (choice < 12 && touchables.stream().anyMatch(Touchable::isField)) {
            typeInto(pick(touchables.stream().filter(Touchable::isField).toList()));
        } else if (choice < 20 || touchables.isEmpty()) {
            count("random points");
            tapAt(random.nextFloat(), random.nextFloat(), 0);
        } else if (choice < 30) {
            Touchable from = pick(touchables);
            count("drags");
            dragFrom(from.across(), from.down());
        } else if (choice < 36) {
            Touchable held = pick(touchables);
            count("holds");
            tapAt(held.across(), held.down(), 1 + random.nextInt(LONGEST_HOLD_FRAMES));
        } else {
            Touchable tapped = pick(touchables);
            count("taps");
            tapAt(tapped.across(), tapped.down(), 0);
        }
    }

    private boolean isHomeOnTop() {
        List<String> open = opened(lastScreens);
        return !open.isEmpty() && open.get(open.size() - 1).equals("Home");
    }

    /** The screens and dialogs among the scene's shown children, without what comes and goes over them by itself. */
    private static List<String> opened(String shown) {
        return List.of(shown.strip().split(" ")).stream().filter(name -> !PASSING.contains(name)).toList();
    }

    private List<Touchable> touchables() {
        List<Touchable> found = new ArrayList<>();
        for (String line : lua("tour.touchables()").lines().toList()) {
            String[] parts = line.split(" ", 4);
            found.add(new Touchable(Float.parseFloat(parts[0]), Float.parseFloat(parts[1]), parts[2].equals("field"),
                    parts.length > 3 ? parts[3] : ""));
        }
        return found;
    }

    private void tapAt(float across, float down, int framesHeld) {
        touch(TavinEngine.TOUCH_BEGAN, across, down);
        frames(framesHeld);
        touch(TavinEngine.TOUCH_ENDED, across, down);
    }

    private void dragFrom(float across, float down) {
        float right = (random.nextFloat() * 2 - 1) * LONGEST_DRAG / device().width();
        float up = (random.nextFloat() * 2 - 1) * LONGEST_DRAG / device().height();
        touch(TavinEngine.TOUCH_BEGAN, across, down);
        for (int frame = 1; frame <= FRAMES_OF_A_DRAG; ++frame) {
            float done = (float) frame / FRAMES_OF_A_DRAG;
            touch(TavinEngine.TOUCH_MOVED, across + right * done, down - up * done);
        }
        // Now and then the system takes the finger away.
        int ending = random.nextInt(10) == 0 ? TavinEngine.TOUCH_CANCELLED : TavinEngine.TOUCH_ENDED;
        touch(ending, across + right, down - up);
    }

    private void touch(int phase, float across, float down) {
        TavinEngine.nativeTouch(phase, across * device().width(), down * device().height());
        frames(1);
    }

    private void typeInto(Touchable field) {
        count("texts typed");
        tapAt(field.across(), field.down(), 0);
        int key = random.nextInt(10);
        if (key < 2) TavinEngine.nativePressKey(TavinEngine.KEY_BACKSPACE);
        TavinEngine.nativeType(pick(TEXTS));
        TavinEngine.nativePressKey(key == 9 ? TavinEngine.KEY_ESCAPE : TavinEngine.KEY_ENTER);
        frames(1);
    }

    /** A tap on a place of the home screen, and on its menu's entry if it has one. */
    private void jumpSomewhere() {
        // The map has the most to do, so it is chosen more often than one feature in so many.
        int feature = random.nextInt(MAP_ODDS) == 0 ? MAP : pick(features);
        count("feature jumps");
        tap("Home/" + placeOf(feature));
        frames(1);
        String entry = "Home/Panel_Menu/Jump_" + feature;
        if (isShown(entry)) tap(entry);
    }

    private List<Integer> features() {
        String listed = lua("""
                (function()
                    local all = {}
                    for _, features in pairs(require("gui.ui.home.places")) do
                        for _, id in ipairs(features) do all[#all + 1] = id end
                    end
                    table.sort(all)
                    return table.concat(all, " ")
                end)()""");
        return List.of(listed.split(" ")).stream().map(Integer::valueOf).toList();
    }

    private void actOnTheMap(MapScene scene) {
        List<MapScene.Spot> markers = scene.spots().stream()
                .filter(spot -> spot.kind() == MapScene.Kind.MARKER || spot.kind() == MapScene.Kind.PLAYER)
                .toList();
        double width = scene.camera().width();
        double height = scene.camera().height();
        double x = random.nextDouble() * width;
        double y = random.nextDouble() * height;
        int choice = random.nextInt(100);
        if (choice < 35 && !scene.buttons().isEmpty()) {
            String button = pick(scene.buttons()).name();
            onTheMap("map buttons", map -> map.press(button));
        } else if (choice < 55 && !markers.isEmpty()) {
            MapScene.Spot spot = pick(markers);
            onTheMap("map markers", map -> {
                if (spot.kind() == MapScene.Kind.MARKER) map.tapMarker(Integer.parseInt(spot.key()));
                else map.tapPlayer(spot.key());
            });
        } else if (choice < 60) {
            onTheMap("map markers", choice % 2 == 0 ? UIFragment::tapSelf : UIFragment::tapDojo);
        } else if (choice < 75) {
            onTheMap("map taps", map -> map.tap(x, y));
        } else if (choice < 85) {
            onTheMap("map long presses", map -> map.longPressAt(x, y));
        } else if (choice < 95) {
            double right = (random.nextDouble() * 2 - 1) * width / 2;
            double down = (random.nextDouble() * 2 - 1) * height / 2;
            onTheMap("map drags", map -> map.drag(right, down));
        } else {
            double factor = Math.pow(2, random.nextDouble() * 2 - 1);
            onTheMap("map zooms", map -> map.zoom(factor));
        }
    }

    /** What the map has not on it throws, as a finger that finds nothing there does nothing. */
    private void onTheMap(String what, Consumer<UIFragment> action) {
        count(what);
        onUiThread(() -> {
            try {
                action.accept(map());
            } catch (IllegalStateException nothingThere) {
                // The button, the marker or the dojo has gone meanwhile.
            }
        });
    }

    // The login screen

    private boolean isAtTheDoor() {
        return opened(lastScreens).stream().anyMatch(DOORS::contains);
    }

    /**
     * A player who has been at the door for a while types the account in, or creates the role that a new account
     * needs, one step at a time: whatever covers the field or the button takes the touch instead.
     */
    private void comeIn() {
        count("logins typed");
        releaseHeldReplies();
        stepsAtTheDoor = 0;
        if (isShown(ROLE + "/TextField_Name")) {
            nameARole();
        } else if (isShown(ACCOUNT_BOX) && isShown("Button_Login")) {
            run("tour.find('EditBox_Username'):setText('" + ADVANCED + "')");
            run("tour.find('EditBox_Password'):setText('" + PASSWORD + "')");
            tap("Button_Login");
        } else if (isShown(START)) {
            tap(START);
        }
    }

    private void nameARole() {
        run("tour.find('" + ROLE + "/TextField_Name'):setText('')");
        type(ROLE + "/TextField_Name", "小羽" + random.nextInt(1000));
        tap(ROLE + "/Button_Create");
    }

    // What else happens to a phone

    private void disturb() {
        releaseDueReplies();
        int choice = random.nextInt(1000);
        if (choice < 10) {
            holdReplies();
        } else if (choice < 14) {
            count("sockets dropped");
            server().tell("dropSockets", "");
        } else if (choice < 17) {
            count("sockets closed");
            server().tell("closeSockets", "");
        } else if (choice < 21 && !paths.isEmpty()) {
            count("replies dropped");
            server().tell("answer", "\"path\": \"%s\", \"drop\": true".formatted(pick(List.copyOf(paths))));
        } else if (choice < 24) {
            stayAway(1 + random.nextInt(LONGEST_SHORT_TRIP));
        }
    }

    private void holdReplies() {
        if (paths.isEmpty()) return;
        List<String> known = List.copyOf(paths);
        long now = TavinEngine.nativeTime();
        for (int held = 1 + random.nextInt(MOST_PATHS_HELD); held > 0; --held) {
            String path = pick(known);
            if (heldUntil.containsKey(path)) continue;
            count("paths held");
            server().hold(path);
            heldUntil.put(path, now + 1 + random.nextInt(LONGEST_HOLD_SECONDS));
        }
    }

    private void releaseDueReplies() {
        long now = TavinEngine.nativeTime();
        heldUntil.entrySet().removeIf(held -> {
            if (held.getValue() > now) return false;
            server().release(held.getKey());
            return true;
        });
    }

    private void releaseHeldReplies() {
        heldUntil.keySet().forEach(server()::release);
        heldUntil.clear();
    }

    private void stayAway(int seconds) {
        count(seconds > LONG_ABSENCE ? "long absences" : "trips to the background");
        stayInBackground(seconds);
    }

    // Watching

    private void noteScreens() {
        UIFragment map = UIFragment.shownMap();
        String shown = map != null && !map.scene().isCovered() ? "map" : lua("tour.screens()");
        screens.addAll(opened(shown));
        stepsOnThisScreen = shown.equals(lastScreens) ? stepsOnThisScreen + 1 : 0;
        lastScreens = shown;
        stepsAtTheDoor = isAtTheDoor() ? stepsAtTheDoor + 1 : 0;
        expect("the game to leave " + shown + " at some touch", stepsOnThisScreen < stuckAfter);
    }

    /** Learns the paths that the game asks for, and fails at the first error in the log rather than at the end. */
    private void keepWatch() {
        if (step % STEPS_BETWEEN_LOOKS_AT_THE_LOG != 0) return;
        List<String> lines = lines();
        for (String line : lines.subList(linesRead, lines.size())) {
            if (line.startsWith("request ")) paths.add(line.substring("request ".length()).split("[ \t?]")[0]);
        }
        linesRead = lines.size();
        List<String> faults = faults();
        expect("no error in the log, but there is " + (faults.isEmpty() ? "" : faults.get(0)), faults.isEmpty());
        if (step % STEPS_BETWEEN_REPORTS == 0) {
            System.out.println("restless: step " + step + ", " + screens.size() + " screens, " + counts);
        }
    }

    // The end

    /** The live objects with no player signed in, and on the home screen once one is. */
    private record Census(long loggedOut, long home) {}

    /** Leaves by the long absence, which logs out on any screen, then by the home screen's button, and comes back. */
    private Census census() {
        releaseHeldReplies();
        stayAway(LONG_ABSENCE + 1);
        comeInAsAdvanced();
        tap("Home/Button_Logout");
        waitUntil("the login screen", () -> isShown(ACCOUNT_BOX) || isShown(START));
        long loggedOut = liveObjects();
        comeInAsAdvanced();
        return new Census(loggedOut, liveObjects());
    }

    /** What scripts have let go of is gone only once Lua has collected its garbage. */
    private long liveObjects() {
        seconds(SECONDS_TO_SETTLE);
        run("collectgarbage('collect') collectgarbage('collect')");
        frames(1);
        return TavinEngine.nativeLiveObjects();
    }

    /** From the login screen to the home screen, past the notice and the server list if they are open. */
    private void comeInAsAdvanced() {
        waitForGone("Home");
        boolean isSignedIn = false;
        for (int attempt = 0; !isShown("Home"); ++attempt) {
            expect("the player to get in", attempt < PATIENCE_AT_THE_DOOR);
            waitForGone("LoadingView");
            if (isShown("SystemNotification/Button_Close")) {
                tap("SystemNotification/Button_Close");
            } else if (isShown("SelectServer/Server_1")) {
                tap("SelectServer/Server_1");
            } else if (isShown(ROLE + "/Button_Create")) {
                // The account has no role on the server that the player chose.
                nameARole();
            } else if (!isSignedIn && isShown(ACCOUNT_BOX) && isShown("Button_Login")) {
                logIn(ADVANCED);
                isSignedIn = true;
            } else if (isShown(START)) {
                tap(START);
            }
            seconds(1);
        }
        waitForHome();
    }

    private String stateOfThePlayer() {
        return lua("""
                (function()
                    local user = qm.UserManager:getInstance():user()
                    return ("%d pets, %d gold"):format(#user:petBag():petList(), user:getReputation(3))
                end)()""");
    }

    private void count(String what) {
        counts.merge(what, 1, Integer::sum);
    }

    private <T> T pick(List<T> choices) {
        return choices.get(random.nextInt(choices.size()));
    }
}
