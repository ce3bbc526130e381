package content.art;

import content.Encoding;
import content.Recipe;
import java.awt.image.BufferedImage;
import java.io.IOException;
import java.util.ArrayList;
import java.util.Arrays;
import java.util.LinkedHashMap;
import java.util.List;
import java.util.Map;
import java.util.StringJoiner;
import java.util.TreeMap;

/** An armature that plays an effect and may pop up a word over it. */
public final class Armatures {
    private static final String FILE = """
            {"armatures": [{"name": "%s", "movements": [
            %s]}]}
            """;
    private static final String MOVEMENT = """
            {"name": "%s", "duration": %s, "loop": %s, "parts": [%s]}
            """;
    private static final String WORD_PART = """
            {"keys": [{"time": 0, "picture": "%s", "scale": 0.3, "opacity": 0},
                      {"time": %s, "scale": 1.15, "opacity": 255}, {"time": %s, "scale": 1}]}""";

    private final Recipe recipe;
    private final double seconds;
    private final Map<String, BufferedImage> pictures = new LinkedHashMap<>();

    private Armatures(Recipe recipe) {
        this.recipe = recipe;
        seconds = recipe.number("seconds", 0.8);
    }

    public static Map<String, byte[]> files(Recipe recipe) throws IOException {
        Armatures armature = new Armatures(recipe);
        Map<String, byte[]> files = new TreeMap<>();
        files.put(recipe.path(), Encoding.text(armature.describe()));
        files.putAll(armature.pictureFiles());
        return files;
    }

    private String describe() {
        String parts = effectPart() + (recipe.has("text") ? ",\n" + wordPart() : "");
        List<String> looping = Arrays.asList(recipe.text("loop", "").split(","));
        StringJoiner movements = new StringJoiner(",");
        for (String name : recipe.text("movements", "Main").split(",")) {
            movements.add(MOVEMENT.formatted(name, seconds, looping.contains(name), parts));
        }
        return FILE.formatted(recipe.required("name"), movements);
    }

    /** The effect stands at `at=X,Y` from the armature's origin, which is where its user places it. */
    private String effectPart() {
        List<BufferedImage> frames = Effects.frames(recipe);
        String[] at = recipe.text("at", "0,0").split(",");
        List<String> keys = new ArrayList<>();
        for (int i = 0; i < frames.size(); i++) {
            keys.add("{\"time\": %s, \"picture\": \"%s\", \"x\": %s, \"y\": %s}".formatted(
                    seconds * i / frames.size(), keep(frames.get(i)), at[0], at[1]));
        }
        keys.add("{\"time\": %s, \"picture\": \"\"}".formatted(seconds));
        return "\n{\"keys\": [" + String.join(",\n", keys) + "]}";
    }

    private String wordPart() {
        Recipe word = new Recipe("word", recipe.path(), recipe.options(), recipe.origin()).with("size", "320x64");
        return WORD_PART.formatted(keep(Pictures.paint(word)), seconds * 0.2, seconds * 0.35);
    }

    /** Answers the picture's name, which is also its path when there is no sheet. */
    private String keep(BufferedImage picture) {
        String name = recipe.path().replaceFirst("\\.json$", "") + "_" + pictures.size() + ".png";
        pictures.put(name, picture);
        return name;
    }

    private Map<String, byte[]> pictureFiles() throws IOException {
        if (recipe.has("sheet")) {
            Sheet sheet = new Sheet();
            pictures.forEach(sheet::add);
            return sheet.files(recipe.path().replaceFirst("[^/]*$", "") + recipe.required("sheet"), ".png");
        }
        Map<String, byte[]> files = new TreeMap<>();
        for (var picture : pictures.entrySet()) {
            files.put(picture.getKey(), Encoding.picture(picture.getKey(), picture.getValue()));
        }
        return files;
    }
}
