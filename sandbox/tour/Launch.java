package tour;

import cn.orvelle.app.TavinActivity;
import cn.orvelle.app.TavinEngine;
import cn.orvelle.app.UIFragment;
import cn.orvelle.desktop.MapCanvas;
import cn.orvelle.desktop.MapScene;
import cn.orvelle.desktop.Device;
import cn.orvelle.desktop.EngineThread;
import cn.orvelle.desktop.Transcript;
import cn.orvelle.desktop.UiThread;
import java.io.IOException;
import java.io.InputStream;
import java.io.ObjectOutputStream;
import java.io.UncheckedIOException;
import java.nio.charset.StandardCharsets;
import java.nio.file.Files;
import java.nio.file.Path;
import java.time.Duration;
import java.time.Instant;
import java.util.HashSet;
import java.util.LinkedHashMap;
import java.util.List;
import java.util.Map;
import java.util.Set;
import java.util.function.Predicate;
import java.util.stream.Stream;

/** One start of the app within a chapter: a process in which time passes only as the chapter runs frames. */
public final class Launch {
    static final int FRAMES_A_SECOND = 60;

    private static final long FRAME_MICROSECONDS = 16_667;
    private static final Instant FIRST_START = Instant.parse("2026-03-05T10:20:30Z");
    private static final Duration LONGEST_SETTLING = Duration.ofSeconds(20);
    private static final String ENDED_AT = "ended at ";

    final Journal journal;
    final ServerControl server;

    final Map<String, String> deployment = new LinkedHashMap<>();

    private final String chapter;
    private final Path results;
    private final Path data;
    private final Set<Integer> claimedLines = new HashSet<>();
    private final int firstLine;
    private Device device;

    private Launch(String chapter, Path results, Path data, String serverUrl) {
        this.chapter = chapter;
        this.results = results;
        this.data = data;
        journal = new Journal(results.resolve(chapter + ".log"));
        server = new ServerControl(serverUrl);
        firstLine = journal.lines().size();
    }

    /** Its arguments are the chapter, the launch's index, the results' folder, the data folder and the server. */
    public static void main(String[] arguments) {
        // The tour plays off screen: the Java map is only drawn into pictures.
        System.setProperty("java.awt.headless", "true");
        Launch launch = new Launch(arguments[0], Path.of(arguments[2]), Path.of(arguments[3]), arguments[4]);
        EngineThread.start(() -> launch.play(Integer.parseInt(arguments[1])));
    }

    private void play(int index) {
        Transcript.line(Journal.LAUNCH + (index + 1));
        try {
            Chapter.named(chapter).play(index, this);
        } catch (AssertionError failure) {
            if (device != null) snapshot("failed");
            failure.setStackTrace(Stream.of(failure.getStackTrace())
                    .filter(frame -> frame.getClassName().startsWith(Chapter.PACKAGE))
                    .toArray(StackTraceElement[]::new));
            throw failure;
        }
        Transcript.line(ENDED_AT + TavinEngine.nativeTime());
    }

    Device device() {
        if (device == null) throw new AssertionError("The app has not been launched");
        return device;
    }

    void startApp(int width, int height) {
        device = new Device(data.resolve("device"), width, height);
        TavinActivity activity = TavinActivity.create(device, server.url());
        deployment.forEach(TavinEngine::nativeSetDeployment);
        TavinEngine.nativeUseSteppedClock(startTime());
        server.keepTime(TavinEngine.nativeTime());
        if (!activity.launchEngine()) throw new AssertionError("The game did not launch");
        run(resource("/tour.lua"));
    }

    /** A second after the launch before this one ended. */
    private long startTime() {
        List<String> ends = journal.entries(ENDED_AT);
        return ends.isEmpty() ? FIRST_START.getEpochSecond() : Long.parseLong(ends.get(ends.size() - 1)) + 1;
    }

    void frame() {
        stepClock(FRAME_MICROSECONDS);
        TavinEngine.nativeFrame(1f / FRAMES_A_SECOND, false);
        settle();
    }

    void stepClock(long microseconds) {
        TavinEngine.nativeStepClock(microseconds);
        server.keepTime(TavinEngine.nativeTime());
    }

    /** Lets other threads finish while game time stands still, so that a slow machine plays the same game. */
    void settle() {
        Instant deadline = Instant.now().plus(LONGEST_SETTLING);
        while (UiThread.isBusy() || (TavinEngine.nativeIsBusy() && !server.isHolding())) {
            if (Instant.now().isAfter(deadline)) throw new AssertionError("A worker or the UI thread never finished");
            TavinEngine.nativeAwaitWork(1);
        }
    }

    void run(String statements) {
        evaluate("(function() " + statements + "\nend)()");
    }

    String evaluate(String expression) {
        String value = TavinEngine.nativeRunScript("return tostring((" + expression + "))");
        if (value == null) throw new AssertionError("This script failed: " + expression.lines().findFirst().orElse(""));
        return value;
    }

    /** The engine's picture, and the Java map's beside it while the map is entered. */
    void snapshot(String step) {
        String name = "%s-%02d-%s".formatted(chapter, journal.entries(Journal.SNAPSHOT).size() + 1, step);
        boolean isSaved = TavinEngine.nativeCapture(results.resolve(name + ".png").toString());
        if (!isSaved) throw new AssertionError("No picture for " + name);
        Transcript.line(Journal.SNAPSHOT + name + ".png");
        UIFragment map = UIFragment.shownMap();
        if (map != null) drawApart(map.scene(), results.resolve(name + "-map.png"));
    }

    /**
     * The JDK's font scaler reads its fonts through JNI calls that -Xcheck:jni complains of, so the map's picture is
     * drawn by a virtual machine of its own.
     */
    private static void drawApart(MapScene scene, Path picture) {
        try {
            Path sceneFile = Files.createTempFile("map", ".scene");
            try (ObjectOutputStream out = new ObjectOutputStream(Files.newOutputStream(sceneFile))) {
                out.writeObject(scene);
            }
            String java = ProcessHandle.current().info().command().orElse("java");
            Process drawing = new ProcessBuilder(java, "-Djava.awt.headless=true", "-classpath",
                    System.getProperty("java.class.path"), MapCanvas.class.getName(), sceneFile.toString(),
                    picture.toString())
                    .inheritIO()
                    .start();
            boolean isDrawn = drawing.waitFor() == 0;
            Files.delete(sceneFile);
            if (!isDrawn) throw new AssertionError("No picture of the map for " + picture.getFileName());
        } catch (IOException failure) {
            throw new UncheckedIOException(failure);
        } catch (InterruptedException failure) {
            Thread.currentThread().interrupt();
            throw new AssertionError("Interrupted while drawing the map", failure);
        }
    }

    /** What has been printed since this launch began. */
    List<String> lines() {
        List<String> all = journal.lines();
        return all.subList(firstLine, all.size());
    }

    /** Whether there is such a line that no earlier call has claimed. */
    boolean claimLine(Predicate<String> wanted) {
        List<String> lines = lines();
        for (int index = 0; index < lines.size(); ++index) {
            if (wanted.test(lines.get(index)) && claimedLines.add(index)) return true;
        }
        return false;
    }

    private static String resource(String name) {
        try (InputStream bytes = Launch.class.getResourceAsStream(name)) {
            return new String(bytes.readAllBytes(), StandardCharsets.UTF_8);
        } catch (IOException failure) {
            throw new UncheckedIOException(failure);
        }
    }
}
