package content;

import content.art.Armatures;
import content.art.Creatures;
import content.art.Creatures.Movement;
import content.art.Effects;
import content.art.Fonts;
import content.art.Lettering;
import content.art.Pictures;
import content.art.Sheet;
import content.sound.Sounds;
import java.awt.image.BufferedImage;
import java.io.IOException;
import java.nio.file.Files;
import java.util.List;
import java.util.Map;
import java.util.TreeMap;

/** Which files each kind of recipe makes. */
final class Kinds {
    private Kinds() {}

    static Map<String, byte[]> make(Recipe recipe) throws IOException {
        String path = recipe.path();
        return switch (recipe.kind()) {
            case "sheet" -> sheet(recipe);
            case "creature" -> creature(recipe);
            case "effect" -> effect(recipe);
            case "armature" -> Armatures.files(recipe);
            case "particles" -> Effects.particleFiles(recipe);
            case "font" -> Fonts.bitmapFontFiles(recipe);
            case "typeface" -> Map.of(path, Files.readAllBytes(Lettering.TYPEFACE));
            case "screen" -> Map.of(path, Encoding.text("return require(\"gui.share.GenericPanel\")(...)\n"));
            case "tone" -> Map.of(path, Sounds.jingle(recipe, "7"));
            case "jingle" -> Map.of(path, Sounds.jingle(recipe, "3,5,7,10"));
            case "thud" -> Map.of(path, Sounds.thud(recipe));
            case "music" -> Map.of(path, Sounds.music(recipe));
            default -> Map.of(path, Encoding.picture(path, Pictures.paint(recipe)));
        };
    }

    private static Map<String, byte[]> sheet(Recipe recipe) throws IOException {
        Sheet sheet = new Sheet();
        for (Recipe frame : recipe.parts()) {
            try {
                sheet.add(frame.path(), Pictures.paint(frame));
            } catch (IllegalArgumentException fault) {
                throw new ContentError(frame.origin(), fault);
            }
        }
        return sheet.files(recipe.path(), recipe.text("picture", ".png"));
    }

    private static Map<String, byte[]> creature(Recipe recipe) throws IOException {
        Map<String, Sheet> sheets = new TreeMap<>();
        for (String view : List.of("Front", "Back")) {
            boolean front = view.equals("Front");
            for (Movement movement : Movement.values()) {
                if (movement == Movement.XiuXian && !front) continue;
                String path = "%s_%s_%s.plist".formatted(recipe.path(), view, movement.sheet);
                String prefix = "%s/%s/%s/".formatted(recipe.stem(), view, movement);
                Sheet sheet = sheets.computeIfAbsent(path, key -> new Sheet());
                Creatures.frames(recipe, movement, front, prefix).forEach(sheet::add);
            }
        }
        Map<String, byte[]> files = new TreeMap<>();
        for (var sheet : sheets.entrySet()) files.putAll(sheet.getValue().files(sheet.getKey(), ".png.gc"));
        return files;
    }

    private static Map<String, byte[]> effect(Recipe recipe) throws IOException {
        List<BufferedImage> frames = Effects.frames(recipe);
        if (recipe.path().endsWith(".plist")) {
            Sheet sheet = new Sheet();
            String names = recipe.text("names", recipe.stem() + "/%03d");
            for (int i = 0; i < frames.size(); i++) sheet.add(names.formatted(i), frames.get(i));
            return sheet.files(recipe.path(), recipe.text("picture", recipe.has("names") ? ".png" : ".png.gc"));
        }
        Map<String, byte[]> files = new TreeMap<>();
        for (int i = 0; i < frames.size(); i++) {
            String path = recipe.path().formatted(i);
            files.put(path, Encoding.picture(path, frames.get(i)));
        }
        return files;
    }
}
