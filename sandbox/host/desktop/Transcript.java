package cn.orvelle.desktop;

import java.util.Arrays;
import java.util.stream.Collectors;

/** The record of what crosses into Java: a line for each call, on standard output. */
public final class Transcript {
    private static final StackWalker STACK = StackWalker.getInstance(StackWalker.Option.RETAIN_CLASS_REFERENCE);

    private Transcript() {}

    /** Notes the method that calls this, as in {@code java TavinActivity.installApp("/cache/app.apk")}. */
    public static void call(Object... arguments) {
        StackWalker.StackFrame caller = STACK.walk(frames -> frames.skip(1).findFirst()).orElseThrow();
        String method = caller.getDeclaringClass().getSimpleName() + "." + caller.getMethodName();
        String shown = Arrays.stream(arguments).map(Transcript::shown).collect(Collectors.joining(", "));
        line("java " + method + "(" + shown + ")");
    }

    /** In one write, so that the lines of other threads and processes do not cut into it. */
    public static void line(String text) {
        System.out.print(text.replace("\n", "\\n") + "\n");
    }

    private static String shown(Object argument) {
        return argument instanceof String ? "\"" + argument + "\"" : String.valueOf(argument);
    }
}
