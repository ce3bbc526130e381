package content;

/** A fault in the content, told the way a compiler would. */
final class ContentError extends RuntimeException {
    ContentError(String origin, Exception cause) {
        super(origin + ": error: " + (cause.getMessage() == null ? cause : cause.getMessage()), cause);
    }
}
