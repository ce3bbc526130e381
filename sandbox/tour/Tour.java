package tour;

import java.io.IOException;
import java.net.URISyntaxException;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.ArrayList;
import java.util.List;
import java.util.concurrent.CompletableFuture;
import java.util.concurrent.ExecutorService;
import java.util.concurrent.Executors;
import java.util.stream.Stream;

/** Plays chapters side by side. Its arguments are the folder for the results, then the chapters: all when none. */
public final class Tour {
    private static final String CLASS_FILE_ENDING = "Chapter.class";

    private Tour() {}

    public static void main(String[] arguments) throws IOException, URISyntaxException {
        List<String> known = chapterNames();
        List<String> wanted = arguments.length > 1 ? Stream.of(arguments).skip(1).distinct().toList() : known;
        if (!known.containsAll(wanted)) {
            System.err.println("The chapters are: " + String.join(" ", known));
            System.exit(2);
        }
        Runtime.getRuntime().addShutdownHook(new Thread(Tour::endChildProcesses));

        Path results = Files.createDirectories(Path.of(arguments[0]).toAbsolutePath());
        List<ChapterRun> runs = wanted.stream().map(name -> new ChapterRun(name, results)).toList();
        playAll(runs);
        writeTranscript(runs, results.resolve("transcript.txt"));
        System.out.println("Pictures, logs and the transcript are in " + results);
        System.exit(runs.stream().allMatch(ChapterRun::hasPassed) ? 0 : 1);
    }

    private static List<String> chapterNames() throws IOException, URISyntaxException {
        try (Stream<Path> files = Files.list(Path.of(Tour.class.getResource("chapters").toURI()))) {
            return files.map(file -> file.getFileName().toString())
                    .filter(file -> file.endsWith(CLASS_FILE_ENDING))
                    .map(file -> Character.toLowerCase(file.charAt(0)) + file.substring(1))
                    .map(file -> file.replace(CLASS_FILE_ENDING, ""))
                    .sorted()
                    .toList();
        }
    }

    private static void playAll(List<ChapterRun> runs) {
        // A chapter keeps about two processors busy: the game's, and that of its server and its drawing.
        int atOnce = Math.max(1, Runtime.getRuntime().availableProcessors() / 2);
        ExecutorService players = Executors.newFixedThreadPool(atOnce);
        runs.stream().map(run -> CompletableFuture.runAsync(run, players)).toList().forEach(CompletableFuture::join);
    }

    private static void endChildProcesses() {
        ProcessHandle.current().children().forEach(ProcessHandle::destroy);
    }

    private static void writeTranscript(List<ChapterRun> runs, Path file) throws IOException {
        List<String> lines = new ArrayList<>();
        runs.forEach(run -> lines.addAll(run.transcript()));
        Files.write(file, lines);
    }
}
