package content;

import java.awt.image.BufferedImage;
import java.io.ByteArrayOutputStream;
import java.io.IOException;
import java.nio.charset.StandardCharsets;
import javax.imageio.ImageIO;
import javax.imageio.stream.MemoryCacheImageOutputStream;

/** Turns pictures and texts into the bytes of their files. */
public final class Encoding {
    /** No secret: an enciphered picture carries its key at its head. */
    private static final byte[] KEY = text("heather");

    private Encoding() {}

    /** PNG, unless the path ends in ".jpg"; enciphered when it ends in ".gc". */
    public static byte[] picture(String path, BufferedImage image) throws IOException {
        boolean isJpeg = path.endsWith(".jpg");
        ByteArrayOutputStream file = new ByteArrayOutputStream();
        try (var stream = new MemoryCacheImageOutputStream(file)) {
            ImageIO.write(isJpeg ? opaque(image) : image, isJpeg ? "jpg" : "png", stream);
        }
        return path.endsWith(".gc") ? enciphered(file.toByteArray()) : file.toByteArray();
    }

    public static byte[] text(String text) {
        return text.getBytes(StandardCharsets.UTF_8);
    }

    public static String xmlAttribute(String value) {
        return value.replace("&", "&amp;").replace("<", "&lt;").replace("\"", "&quot;");
    }

    private static BufferedImage opaque(BufferedImage image) {
        BufferedImage flat = new BufferedImage(image.getWidth(), image.getHeight(), BufferedImage.TYPE_INT_RGB);
        flat.createGraphics().drawImage(image, 0, 0, null);
        return flat;
    }

    private static byte[] enciphered(byte[] payload) {
        byte[] envelope = new byte[1 + KEY.length + payload.length];
        envelope[0] = (byte) KEY.length;
        System.arraycopy(KEY, 0, envelope, 1, KEY.length);
        for (int i = 0; i < payload.length; i++) {
            envelope[1 + KEY.length + i] = (byte) (payload[i] ^ KEY[i % KEY.length]);
        }
        return envelope;
    }
}
