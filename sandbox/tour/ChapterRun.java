package tour;

import java.io.File;
import java.io.IOException;
import java.nio.file.DirectoryStream;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.Comparator;
import java.util.LinkedHashSet;
import java.util.List;
import java.util.Map;
import java.util.Set;
import java.util.concurrent.TimeUnit;
import java.util.stream.Stream;

/** One chapter seen from outside: a fresh data folder, a server of its own, and a process for each launch. */
final class ChapterRun implements Runnable {
    private static final Path PROGRAMS = Path.of(System.getProperty("quillmoor.programs"));
    private static final int MINUTES_FOR_A_LAUNCH = 10;
    private static final int LAST_LINES_SHOWN = 25;

    private final String name;
    private final Path results;
    private final Path log;
    private final Journal journal;
    private final Set<String> faults = new LinkedHashSet<>();

    ChapterRun(String name, Path results) {
        this.name = name;
        this.results = results;
        log = results.resolve(name + ".log");
        journal = new Journal(log);
    }

    @Override
    public void run() {
        long start = System.nanoTime();
        try {
            removeEarlierResults();
            playInFreshFolder();
            faults.addAll(journal.faults());
        } catch (IOException | InterruptedException failure) {
            faults.add(failure.toString());
        }
        report((System.nanoTime() - start) / 1e9);
    }

    boolean hasPassed() {
        return faults.isEmpty();
    }

    List<String> transcript() {
        return journal.transcript().stream().map(line -> name + ": " + line).toList();
    }

    private void removeEarlierResults() throws IOException {
        try (DirectoryStream<Path> pictures = Files.newDirectoryStream(results, name + "-[0-9][0-9]-*.png")) {
            for (Path picture : pictures) Files.delete(picture);
        }
        Files.writeString(log, "");
    }

    private void playInFreshFolder() throws IOException, InterruptedException {
        Path data = Files.createTempDirectory("quillmoor-tour-");
        Process server = journal.writer(List.of(program("sandbox_server"), "--data", data + "/server")).start();
        try {
            String serverUrl = addressOf(server);
            int launches = Chapter.named(name).launches().size();
            for (int launch = 0; launch < launches && hasPassed(); ++launch) play(launch, data, serverUrl);
        } finally {
            server.destroy();
            server.waitFor();
            try (Stream<Path> files = Files.walk(data)) {
                files.sorted(Comparator.reverseOrder()).map(Path::toFile).forEach(File::delete);
            }
        }
    }

    private String addressOf(Process server) throws IOException, InterruptedException {
        do {
            List<String> addresses = journal.entries("listening on ");
            if (!addresses.isEmpty()) return addresses.get(0);
        } while (!server.waitFor(10, TimeUnit.MILLISECONDS));
        throw new IOException("The sandbox server did not start");
    }

    private void play(int launch, Path data, String serverUrl) throws IOException, InterruptedException {
        ProcessBuilder builder = journal.writer(List.of(program("sandbox_java"), "-Xcheck:jni",
                "-XX:ErrorFile=" + results.resolve(name + "-crash.log"), Launch.class.getName(),
                name, String.valueOf(launch), results.toString(), data.toString(), serverUrl));
        builder.environment().putAll(Map.of("SDL_VIDEODRIVER", "offscreen", "SDL_AUDIODRIVER", "dummy", "TZ", "UTC"));

        Process app = builder.start();
        if (!app.waitFor(MINUTES_FOR_A_LAUNCH, TimeUnit.MINUTES)) app.destroyForcibly();
        if (app.waitFor() == 0) return;
        List<String> lines = journal.lines();
        faults.addAll(lines.subList(Math.max(0, lines.size() - LAST_LINES_SHOWN), lines.size()));
        faults.add("Launch " + (launch + 1) + " ended with status " + app.exitValue());
    }

    private static String program(String name) {
        return PROGRAMS.resolve(name).toString();
    }

    private void report(double seconds) {
        String verdict = hasPassed() ? "passed" : "FAILED";
        StringBuilder text = new StringBuilder("%-12s %s in %.1f s%n".formatted(name, verdict, seconds));
        faults.forEach(fault -> text.append("    ").append(fault).append('\n'));
        System.out.print(text);
    }
}
