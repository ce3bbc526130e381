package content.art;

import content.Encoding;
import java.awt.Graphics2D;
import java.awt.Point;
import java.awt.image.BufferedImage;
import java.io.IOException;
import java.nio.file.Path;
import java.util.ArrayList;
import java.util.Comparator;
import java.util.LinkedHashMap;
import java.util.List;
import java.util.Map;
import java.util.function.UnaryOperator;

/** Packs named pictures into one, in rows. Of two with one name the first holds. */
public final class Sheet {
    private static final int GAP = 2;
    private static final int ROW_LENGTH = 2048;
    private static final int LONGEST_SIDE = 4096;

    private record Placed(String name, BufferedImage image, Point corner) {}

    private final Map<String, BufferedImage> frames = new LinkedHashMap<>();

    public void add(String name, BufferedImage image) {
        frames.putIfAbsent(name, image);
    }

    /** The sprite sheet, and beside it its picture with that ending. */
    public Map<String, byte[]> files(String path, String pictureEnding) throws IOException {
        return files(path, pictureEnding, "sheet", name -> "frame name=\"" + Encoding.xmlAttribute(name) + "\"");
    }

    /** Sheets and fonts differ only in their elements; `opening` begins the element of a picture. */
    Map<String, byte[]> files(String path, String pictureEnding, String root, UnaryOperator<String> opening)
            throws IOException {
        String picture = path.replaceFirst("\\.[^./]*$", "") + pictureEnding;
        List<Placed> layout = layOut();
        StringBuilder xml = new StringBuilder("<%s image=\"%s\">\n".formatted(root, Path.of(picture).getFileName()));
        for (Placed frame : layout) {
            xml.append("  <%s x=\"%d\" y=\"%d\" width=\"%d\" height=\"%d\"/>\n".formatted(opening.apply(frame.name()),
                    frame.corner().x, frame.corner().y, frame.image().getWidth(), frame.image().getHeight()));
        }
        xml.append("</%s>\n".formatted(root));
        return Map.of(path, Encoding.text(xml.toString()), picture, Encoding.picture(picture, paint(layout)));
    }

    private List<Placed> layOut() {
        List<String> tallestFirst = new ArrayList<>(frames.keySet());
        tallestFirst.sort(Comparator.comparingInt(name -> -frames.get(name).getHeight()));
        List<Placed> layout = new ArrayList<>();
        Point next = new Point(GAP, GAP);
        int nextRow = GAP;
        for (String name : tallestFirst) {
            BufferedImage image = frames.get(name);
            if (next.x + image.getWidth() + GAP > ROW_LENGTH) next.move(GAP, nextRow);
            layout.add(new Placed(name, image, new Point(next)));
            nextRow = Math.max(nextRow, next.y + image.getHeight() + GAP);
            next.x += image.getWidth() + GAP;
        }
        return layout;
    }

    private static BufferedImage paint(List<Placed> layout) {
        int width = GAP;
        int height = GAP;
        for (Placed frame : layout) {
            width = Math.max(width, frame.corner().x + frame.image().getWidth() + GAP);
            height = Math.max(height, frame.corner().y + frame.image().getHeight() + GAP);
        }
        if (Math.max(width, height) > LONGEST_SIDE) throw new IllegalArgumentException("too much for one sheet");
        BufferedImage sheet = new BufferedImage(width, height, BufferedImage.TYPE_INT_ARGB);
        Graphics2D pen = sheet.createGraphics();
        for (Placed frame : layout) pen.drawImage(frame.image(), frame.corner().x, frame.corner().y, null);
        return sheet;
    }
}
