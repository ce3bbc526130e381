package content;

import content.PackageFolder.Job;
import java.io.IOException;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.ArrayList;
import java.util.List;
import java.util.Map;
import java.util.StringJoiner;
import java.util.TreeMap;
import java.util.regex.Pattern;
import java.util.stream.Stream;

/** Lays out the app package. Arguments: the content folder, the package folder and the ledger file. */
public final class Main {
    private static final Pattern TABLE_PIECE = Pattern.compile("^(Config/[^./]+)\\.[^/]+\\.json$");

    public static void main(String[] arguments) throws IOException {
        Path content = Path.of(arguments[0]);
        try {
            List<Job> jobs = copyJobs(content.resolve("package"));
            jobs.addAll(recipeJobs(content.resolve("recipes"), content.resolve("package")));
            new PackageFolder(Path.of(arguments[1]), Path.of(arguments[2])).update(jobs);
        } catch (ContentError error) {
            System.err.println(error.getMessage());
            System.exit(1);
        }
    }

    private static List<Job> copyJobs(Path folder) throws IOException {
        Map<String, List<Path>> sourcesByPath = new TreeMap<>();
        for (Path file : filesUnder(folder)) {
            String path = TABLE_PIECE.matcher(folder.relativize(file).toString()).replaceFirst("$1.json");
            List<Path> sources = sourcesByPath.computeIfAbsent(path, key -> new ArrayList<>());
            sources.add(file.endsWith(path) ? 0 : sources.size(), file);
        }
        List<Job> jobs = new ArrayList<>();
        for (var entry : sourcesByPath.entrySet()) {
            List<Path> sources = entry.getValue();
            jobs.add(new Job(sources.toString(), versionOf(sources), () -> Map.of(entry.getKey(), contentOf(sources))));
        }
        return jobs;
    }

    /** A file that is copied takes the place of a recipe for its path. */
    private static List<Job> recipeJobs(Path folder, Path copied) throws IOException {
        RecipeBook book = new RecipeBook();
        for (Path file : filesUnder(folder)) book.read(file);
        String generator = versionOf(List.of(Path.of(System.getProperty("java.class.path"))));
        return book.recipes().stream()
                .filter(recipe -> !Files.exists(copied.resolve(recipe.path())))
                .map(recipe -> new Job(recipe.origin(), generator + recipe.fingerprint(), () -> Kinds.make(recipe)))
                .toList();
    }

    /** Several sources are the pieces of one table, whose rows are joined. */
    private static byte[] contentOf(List<Path> sources) throws IOException {
        if (sources.size() == 1) return Files.readAllBytes(sources.get(0));
        StringJoiner table = new StringJoiner(",\n  ", "[\n  ", "\n]\n");
        for (Path source : sources) {
            String array = Files.readString(source).strip();
            if (!array.startsWith("[") || !array.endsWith("]")) throw new IOException(source + " is no JSON array");
            String rows = array.substring(1, array.length() - 1).strip();
            if (!rows.isEmpty()) table.add(rows);
        }
        return Encoding.text(table.toString());
    }

    private static String versionOf(List<Path> files) throws IOException {
        StringJoiner version = new StringJoiner(" ");
        for (Path file : files) version.add(file + "@" + Files.getLastModifiedTime(file) + "/" + Files.size(file));
        return version.toString();
    }

    private static List<Path> filesUnder(Path folder) throws IOException {
        if (!Files.isDirectory(folder)) return List.of();
        try (Stream<Path> paths = Files.walk(folder)) {
            return paths.filter(Files::isRegularFile).filter(file -> !file.toFile().isHidden()).sorted().toList();
        }
    }
}
