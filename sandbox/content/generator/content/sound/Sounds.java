package content.sound;

import content.Recipe;
import java.io.ByteArrayInputStream;
import java.io.ByteArrayOutputStream;
import java.io.IOException;
import java.nio.ByteBuffer;
import java.nio.ByteOrder;
import java.util.Random;
import javax.sound.sampled.AudioFileFormat;
import javax.sound.sampled.AudioFormat;
import javax.sound.sampled.AudioInputStream;
import javax.sound.sampled.AudioSystem;

/** Soft plucked notes, as WAV data whatever the file is called: the mixer goes by the content. */
public final class Sounds {
    private static final int RATE = 22050;
    private static final double MIDDLE_C = 261.63;
    private static final int[] PENTATONIC = {0, 2, 4, 7, 9};

    private final double[] samples;

    private Sounds(double seconds) {
        samples = new double[(int) (seconds * RATE)];
    }

    /** The notes are degrees of the pentatonic scale from middle C. */
    public static byte[] jingle(Recipe recipe, String usualNotes) throws IOException {
        String[] notes = recipe.text("notes", usualNotes).split(",");
        double beat = recipe.number("beat", 0.1);
        Sounds sound = new Sounds(beat * (notes.length + 2));
        for (int i = 0; i < notes.length; i++) sound.pluck(i * beat, 3 * beat, Integer.parseInt(notes[i]), 0.25);
        return sound.wav();
    }

    public static byte[] thud(Recipe recipe) throws IOException {
        Random random = new Random(recipe.path().hashCode());
        Sounds sound = new Sounds(0.2);
        double rumble = 0;
        for (int i = 0; i < sound.samples.length; i++) {
            rumble += 0.15 * (random.nextGaussian() - rumble);
            sound.samples[i] = 0.5 * rumble * Math.pow(1 - (double) i / sound.samples.length, 3);
        }
        sound.pluck(0, 0.2, -8, 0.3);
        return sound.wav();
    }

    /** A tune that wanders over a bass line and loops without a seam. The path seeds it. */
    public static byte[] music(Recipe recipe) throws IOException {
        int beats = 32;
        int[] bass = {-5, -6, -8, -7};
        Random random = new Random(recipe.path().hashCode());
        double beat = recipe.number("beat", 0.36);
        Sounds sound = new Sounds(beats * beat);
        int degree = 5;
        for (int i = 0; i < beats; i++) {
            if (i % 4 == 0) sound.pluck(i * beat, 6 * beat, bass[i / 4 % bass.length], 0.12);
            degree = Math.max(2, Math.min(9, degree + random.nextInt(5) - 2));
            if (i % 8 != 7) sound.pluck(i * beat, 3 * beat, degree, 0.1);
        }
        return sound.wav();
    }

    /** What rings past the end comes round to the start. */
    private void pluck(double start, double length, int degree, double volume) {
        int octave = Math.floorDiv(degree, PENTATONIC.length);
        int semitones = 12 * octave + PENTATONIC[Math.floorMod(degree, PENTATONIC.length)];
        double turnsPerSample = MIDDLE_C * Math.pow(2, semitones / 12.0) / RATE;
        int count = (int) (length * RATE);
        for (int i = 0; i < count; i++) {
            double left = 1 - (double) i / count;
            double envelope = Math.min(1, i / (0.005 * RATE)) * left * left * left;
            double angle = 2 * Math.PI * turnsPerSample * i;
            double wave = Math.sin(angle) + 0.25 * Math.sin(2 * angle);
            samples[((int) (start * RATE) + i) % samples.length] += volume * envelope * wave;
        }
    }

    private byte[] wav() throws IOException {
        ByteBuffer pcm = ByteBuffer.allocate(samples.length * Short.BYTES).order(ByteOrder.LITTLE_ENDIAN);
        for (double sample : samples) pcm.putShort((short) (Math.max(-1, Math.min(1, sample)) * Short.MAX_VALUE));
        AudioFormat format = new AudioFormat(RATE, Short.SIZE, 1, true, false);
        ByteArrayOutputStream file = new ByteArrayOutputStream();
        AudioSystem.write(new AudioInputStream(new ByteArrayInputStream(pcm.array()), format, samples.length),
                AudioFileFormat.Type.WAVE, file);
        return file.toByteArray();
    }
}
