package content;

import java.io.IOException;
import java.io.InputStream;
import java.io.OutputStream;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.List;
import java.util.Map;
import java.util.Properties;
import java.util.Set;
import java.util.UUID;
import java.util.concurrent.Callable;
import java.util.stream.Collectors;

/** Brings the package up to date: makes only what has changed, and removes what is no longer asked for. */
final class PackageFolder {
    /** Makes files, by path in the package. The same fingerprint always makes the same files. */
    record Job(String origin, String fingerprint, Callable<Map<String, byte[]>> work) {}

    private final Path root;
    private final Path ledger;
    private final Properties madeBefore = new Properties();
    private final Properties madeNow = new Properties();

    /** The ledger lists the files that each fingerprint made. */
    PackageFolder(Path root, Path ledger) throws IOException {
        this.root = root.toAbsolutePath().normalize();
        this.ledger = ledger;
        if (!Files.exists(ledger)) return;
        try (InputStream in = Files.newInputStream(ledger)) {
            madeBefore.load(in);
        }
    }

    void update(List<Job> jobs) throws IOException {
        List<Job> due = jobs.stream().filter(job -> !keep(job)).toList();
        removeOthers();
        // Saved before the work too: a run that fails half way must not leave overwritten files listed as good.
        saveLedger();
        due.parallelStream().forEach(this::run);
        saveLedger();
    }

    private boolean keep(Job job) {
        String files = madeBefore.getProperty(key(job));
        if (files == null || !files.lines().map(root::resolve).allMatch(Files::exists)) return false;
        madeNow.setProperty(key(job), files);
        return true;
    }

    private void removeOthers() throws IOException {
        Set<String> kept = filesOf(madeNow);
        for (String file : filesOf(madeBefore)) {
            if (!kept.contains(file)) Files.deleteIfExists(root.resolve(file));
        }
    }

    private void run(Job job) {
        try {
            Map<String, byte[]> files = job.work().call();
            for (var file : files.entrySet()) write(file.getKey(), file.getValue());
            madeNow.setProperty(key(job), String.join("\n", files.keySet()));
        } catch (ContentError error) {
            throw error;
        } catch (Exception fault) {
            throw new ContentError(job.origin(), fault);
        }
    }

    private void write(String path, byte[] bytes) throws IOException {
        Path file = root.resolve(path).normalize();
        if (!file.startsWith(root)) throw new IOException(path + " lies outside the package");
        Files.createDirectories(file.getParent());
        Files.write(file, bytes);
    }

    private void saveLedger() throws IOException {
        try (OutputStream out = Files.newOutputStream(ledger)) {
            madeNow.store(out, null);
        }
    }

    private static String key(Job job) {
        return UUID.nameUUIDFromBytes(Encoding.text(job.fingerprint())).toString();
    }

    private static Set<String> filesOf(Properties made) {
        return made.values().stream().flatMap(files -> files.toString().lines()).collect(Collectors.toSet());
    }
}
