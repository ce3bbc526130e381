package tour;

import java.io.IOException;
import java.io.InputStream;
import java.io.UncheckedIOException;
import java.net.HttpURLConnection;
import java.net.Proxy;
import java.net.URI;
import java.nio.charset.StandardCharsets;
import java.util.HashSet;
import java.util.List;
import java.util.Set;

/** Tells a chapter's sandbox server what to do. The verbs and their members are in sandbox/server/README.md. */
public final class ServerControl {
    private final String url;
    private final Set<String> heldPaths = new HashSet<>();
    private long time;

    ServerControl(String url) {
        this.url = url;
    }

    public String url() {
        return url;
    }

    /** Answers what the server says. The members are those of a JSON object, as in {@code "bytes": 300}. */
    public String tell(String verb, String members) {
        try {
            URI address = URI.create(url + "/control/" + verb);
            var connection = (HttpURLConnection) address.toURL().openConnection(Proxy.NO_PROXY);
            connection.setDoOutput(true);
            connection.getOutputStream().write(("{" + members + "}").getBytes(StandardCharsets.UTF_8));
            boolean obeyed = connection.getResponseCode() == HttpURLConnection.HTTP_OK;
            try (InputStream body = obeyed ? connection.getInputStream() : connection.getErrorStream()) {
                String answer = new String(body.readAllBytes(), StandardCharsets.UTF_8).strip();
                if (!obeyed) throw new AssertionError("The server refused " + verb + ": " + answer);
                return answer;
            }
        } catch (IOException failure) {
            throw new UncheckedIOException(failure);
        }
    }

    public void push(int code, String dataJson) {
        tell("push", "\"code\": %d, \"data\": %s".formatted(code, dataJson));
    }

    /** Scripts the reply to the next request of that path. */
    public void answerNext(String path, String dataJson) {
        tell("answer", pathMember(path) + ", \"data\": " + dataJson);
    }

    public void refuseNext(String path, int code, String message) {
        tell("answer", pathMember(path) + ", \"code\": %d, \"message\": \"%s\"".formatted(code, message));
    }

    /** Keeps the path's replies back. Until they are released, frames do not wait for any reply. */
    public void hold(String path) {
        tell("hold", pathMember(path));
        heldPaths.add(path);
    }

    public void release(String path) {
        tell("release", pathMember(path));
        heldPaths.remove(path);
    }

    /** A line for each request of that path in this chapter, with its decoded parameters. */
    public List<String> requests(String path) {
        return tell("requests", pathMember(path)).lines().toList();
    }

    /** A member of what the server keeps about a player, such as "user.gold", as JSON. */
    public String read(String username, String member) {
        return tell("player", "\"username\": \"%s\", \"read\": \"%s\"".formatted(username, member));
    }

    public void editPlayer(String username, String mergedJson) {
        tell("player", "\"username\": \"%s\", \"merge\": %s".formatted(username, mergedJson));
    }

    boolean isHolding() {
        return !heldPaths.isEmpty();
    }

    /** Keeps the server's clock with the game's. */
    void keepTime(long now) {
        if (now != time) tell("setTime", "\"now\": " + now);
        time = now;
    }

    private static String pathMember(String path) {
        return "\"path\": \"" + path + "\"";
    }
}
