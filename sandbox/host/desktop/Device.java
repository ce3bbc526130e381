package cn.orvelle.desktop;

import java.io.IOException;
import java.io.UncheckedIOException;
import java.nio.charset.StandardCharsets;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.UUID;

/** The phone that this machine stands in for: its storage, and its screen in pixels. */
public record Device(Path storage, int width, int height) {
    public static final int USUAL_WIDTH = 1136;
    public static final int USUAL_HEIGHT = 640;

    public Device {
        storage = storage.toAbsolutePath().normalize();
    }

    /** The installed app's tables, layouts, scripts and art. */
    public Path appPackage() {
        return Path.of(System.getProperty("quillmoor.package"));
    }

    public Path privateFolder() {
        return folder("lib");
    }

    public Path cacheFolder() {
        return folder("cache");
    }

    /** For resources that come apart from the app package. */
    public Path expansionFolder() {
        return folder("obb");
    }

    /** The same for as long as the storage stays where it is. */
    public String id() {
        return UUID.nameUUIDFromBytes(storage.toString().getBytes(StandardCharsets.UTF_8)).toString();
    }

    private Path folder(String name) {
        try {
            return Files.createDirectories(storage.resolve(name));
        } catch (IOException failure) {
            throw new UncheckedIOException(failure);
        }
    }
}
