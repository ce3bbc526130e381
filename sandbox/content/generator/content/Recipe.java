package content;

import java.awt.Dimension;
import java.util.ArrayList;
import java.util.List;
import java.util.SortedMap;
import java.util.TreeMap;

/** One thing to make. `parts` are the frames of a sheet, and `origin` is the file and line to blame. */
public record Recipe(String kind, String path, SortedMap<String, String> options, List<Recipe> parts, String origin) {
    public Recipe(String kind, String path, SortedMap<String, String> options, String origin) {
        this(kind, path, options, new ArrayList<>(), origin);
    }

    public boolean has(String option) {
        return options.containsKey(option);
    }

    public String text(String option, String fallback) {
        return options.getOrDefault(option, fallback);
    }

    public String required(String option) {
        if (!has(option)) throw new IllegalArgumentException(kind + " needs " + option + "=");
        return options.get(option);
    }

    public double number(String option, double fallback) {
        return has(option) ? Double.parseDouble(options.get(option)) : fallback;
    }

    public int integer(String option, int fallback) {
        return has(option) ? Integer.parseInt(options.get(option)) : fallback;
    }

    public Dimension size(int width, int height) {
        if (!has("size")) return new Dimension(width, height);
        String[] sides = options.get("size").split("x");
        return new Dimension(Integer.parseInt(sides[0]), Integer.parseInt(sides[1]));
    }

    /** The file name without its folder and endings. */
    public String stem() {
        return path.replaceFirst(".*/", "").replaceFirst("\\..*", "");
    }

    public Recipe with(String option, String value) {
        SortedMap<String, String> changed = new TreeMap<>(options);
        changed.put(option, value);
        return new Recipe(kind, path, changed, parts, origin);
    }

    /** Everything that decides the result. */
    String fingerprint() {
        return kind + " " + path + options + parts.stream().map(Recipe::fingerprint).toList();
    }
}
