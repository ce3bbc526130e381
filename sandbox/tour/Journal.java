package tour;

import java.io.IOException;
import java.io.RandomAccessFile;
import java.io.UncheckedIOException;
import java.nio.charset.StandardCharsets;
import java.nio.file.Path;
import java.util.ArrayList;
import java.util.List;

/** Everything that a chapter's server, library and Java side print, in the order in which they print it. */
final class Journal {
    static final String REQUEST = "request ";
    static final String PUSH = "push ";
    static final String CALL = "java ";
    static final String LAUNCH = "launch ";
    static final String SNAPSHOT = "snapshot ";
    static final String DECLARED_ERROR = "declared ";
    static final String TOAST = "[Error][showMessage] ";

    private final Path file;
    private final List<String> lines = new ArrayList<>();
    private long bytesRead;

    Journal(Path file) {
        this.file = file;
    }

    /** A process that prints into the journal. */
    ProcessBuilder writer(List<String> command) {
        return new ProcessBuilder(command)
                .redirectErrorStream(true)
                .redirectOutput(ProcessBuilder.Redirect.appendTo(file.toFile()));
    }

    /** The whole lines so far. */
    List<String> lines() {
        try (RandomAccessFile reader = new RandomAccessFile(file.toFile(), "r")) {
            byte[] fresh = new byte[(int) (reader.length() - bytesRead)];
            reader.seek(bytesRead);
            reader.readFully(fresh);
            int whole = fresh.length;
            while (whole > 0 && fresh[whole - 1] != '\n') --whole;
            new String(fresh, 0, whole, StandardCharsets.UTF_8).lines().forEach(lines::add);
            bytesRead += whole;
            return lines;
        } catch (IOException failure) {
            throw new UncheckedIOException(failure);
        }
    }

    /** What follows the prefix in each line that begins with it. */
    List<String> entries(String prefix) {
        return lines().stream()
                .filter(line -> line.startsWith(prefix))
                .map(line -> line.substring(prefix.length()))
                .toList();
    }

    List<String> transcript() {
        List<String> kinds = List.of(LAUNCH, REQUEST, PUSH, CALL, SNAPSHOT);
        return lines().stream().filter(line -> kinds.stream().anyMatch(line::startsWith)).toList();
    }

    /** The errors that the chapter has not declared, and the complaints of -Xcheck:jni. */
    List<String> faults() {
        List<String> declared = entries(DECLARED_ERROR);
        return lines().stream()
                .filter(Journal::isFault)
                .filter(line -> declared.stream().noneMatch(line::contains))
                .toList();
    }

    private static boolean isFault(String line) {
        if (line.startsWith(TOAST)) return false;
        return line.contains("[Error]") || line.contains("[ERROR]")
                || line.matches("(Error:|WARNING|Warning:|FATAL ERROR).*");
    }
}
