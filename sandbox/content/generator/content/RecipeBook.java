package content;

import java.io.IOException;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.ArrayList;
import java.util.Collection;
import java.util.LinkedHashMap;
import java.util.List;
import java.util.Map;
import java.util.SortedMap;
import java.util.TreeMap;
import java.util.regex.MatchResult;
import java.util.regex.Matcher;
import java.util.regex.Pattern;
import java.util.stream.IntStream;

/** Reads recipe files. Of two recipes for one path the first holds, except that sheets pool their frames. */
final class RecipeBook {
    private static final Pattern WORD = Pattern.compile("(?:[^\\s\"]|\"[^\"]*\")+");
    private static final Pattern FAMILY = Pattern.compile("\\{([^{}]*)}");
    private static final Pattern RANGE = Pattern.compile("(\\d+)\\.\\.(\\d+)");
    private static final Pattern REFERENCE = Pattern.compile("\\$([1-9])");

    /** A path with its families resolved, and what each of them stood for. */
    private record Member(String path, List<String> choices) {}

    private final Map<String, Recipe> byPath = new LinkedHashMap<>();
    private String folder;
    private Recipe openSheet;

    Collection<Recipe> recipes() {
        return byPath.values();
    }

    void read(Path file) throws IOException {
        folder = "";
        openSheet = null;
        List<String> lines = Files.readAllLines(file);
        for (int i = 0; i < lines.size(); i++) {
            String origin = file + ":" + (i + 1);
            try {
                readLine(lines.get(i), origin);
            } catch (IllegalArgumentException fault) {
                throw new ContentError(origin, fault);
            }
        }
    }

    private void readLine(String line, String origin) {
        if (line.isBlank() || line.strip().startsWith("#")) return;
        List<String> words = WORD.matcher(line).results().map(MatchResult::group).toList();
        if (words.size() < 2) throw new IllegalArgumentException("a recipe needs a kind and a path");

        if (Character.isWhitespace(line.charAt(0))) {
            if (openSheet == null) throw new IllegalArgumentException("an indented line must follow a sheet");
            openSheet.parts().addAll(family(words, "", origin));
            return;
        }
        openSheet = null;
        if (words.get(0).equals("in")) folder = words.get(1) + "/";
        else family(words, folder, origin).forEach(this::add);
    }

    private void add(Recipe recipe) {
        Recipe holder = byPath.computeIfAbsent(recipe.path(), path -> recipe);
        if (holder.kind().equals("sheet")) openSheet = holder;
    }

    private static List<Recipe> family(List<String> words, String folder, String origin) {
        List<Recipe> recipes = new ArrayList<>();
        for (Member member : members(words.get(1).replace("\"", ""), List.of())) {
            SortedMap<String, String> options = new TreeMap<>();
            for (String word : words.subList(2, words.size())) putOption(options, fill(word, member, recipes.size()));
            String path = Path.of(folder + member.path()).normalize().toString();
            recipes.add(new Recipe(words.get(0), path, options, origin));
        }
        return recipes;
    }

    private static List<Member> members(String path, List<String> chosen) {
        Matcher family = FAMILY.matcher(path);
        if (!family.find()) return List.of(new Member(path, chosen));
        List<Member> members = new ArrayList<>();
        for (String choice : choices(family.group(1))) {
            List<String> choices = new ArrayList<>(chosen);
            choices.add(choice);
            members.addAll(members(path.substring(0, family.start()) + choice + path.substring(family.end()), choices));
        }
        return members;
    }

    private static List<String> choices(String list) {
        List<String> choices = new ArrayList<>();
        for (String item : list.split(",", -1)) {
            Matcher range = RANGE.matcher(item);
            if (!range.matches()) {
                choices.add(item);
                continue;
            }
            String digits = "%0" + range.group(1).length() + "d";
            IntStream.rangeClosed(Integer.parseInt(range.group(1)), Integer.parseInt(range.group(2)))
                    .forEach(number -> choices.add(digits.formatted(number)));
        }
        return choices;
    }

    private static String fill(String word, Member member, int index) {
        String chosen = FAMILY.matcher(word.replace("\"", "")).replaceAll(family -> {
            List<String> choices = choices(family.group(1));
            return Matcher.quoteReplacement(choices.get(index % choices.size()));
        });
        return REFERENCE.matcher(chosen).replaceAll(reference -> {
            int family = Integer.parseInt(reference.group(1)) - 1;
            if (family >= member.choices().size()) throw new IllegalArgumentException("no such family: " + word);
            return Matcher.quoteReplacement(member.choices().get(family));
        });
    }

    private static void putOption(Map<String, String> options, String word) {
        int equals = word.indexOf('=');
        if (equals > 0) options.put(word.substring(0, equals), word.substring(equals + 1));
        else options.put(word.matches("\\d+x\\d+") ? "size" : "color", word);
    }
}
