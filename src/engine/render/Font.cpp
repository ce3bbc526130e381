/*
 * Measures, wraps and paints text with SDL_ttf. Font::get keeps one Font for each pair of file and
 * point size, and each Font opens a face for an outline width when it is first asked for. To wrap
 * a text, each line is cut where fittingLength finds a break, and that in turn starts from what
 * lengthWithin says fits. The rows are views into the text passed in, which must outlive them.
 */
#include "engine/render/Font.h"

#include <SDL_ttf.h>

#include <cmath>
#include <map>
#include <utility>

#include "engine/base/Log.h"
#include "engine/base/Numbers.h"
#include "engine/base/Singleton.h"
#include "engine/base/Unicode.h"
#include "engine/io/Files.h"
#include "engine/render/Surface.h"

namespace Tavin {
namespace {

constexpr const char* kDefaultFile = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";
constexpr int kLargestSize = 512;

struct Library : Singleton<Library> {
    static void init() { TTF_Init(); }

    // A map never moves its entries, so references handed out earlier stay good as fonts are
    // added.
    std::map<std::pair<std::string, int>, Font> fonts;
};

/// The scripts from the Chinese radicals on are written without spaces.
bool isWide(char32_t character) {
    return character >= U'\u2E80';
}

bool mayBreakBetween(char32_t before, char32_t after) {
    constexpr std::u32string_view kNeverFirst = U" ,.!?:;)%，。、！？：；）」』】》”…";
    constexpr std::u32string_view kNeverLast = U"(（「『【《“";
    constexpr auto kAbsent = std::u32string_view::npos;
    // These bans win over the rule below. A space may not begin a row, so of several spaces only
    // the place after the last is a break.
    if (kNeverFirst.find(after) != kAbsent || kNeverLast.find(before) != kAbsent) return false;
    return before == U' ' || isWide(before) || isWide(after);
}

std::size_t lengthOfFirstCharacter(std::string_view text) {
    std::string_view rest = text;
    takeCharacter(rest);
    return text.size() - rest.size();
}

std::string_view withoutTrailingSpaces(std::string_view text) {
    // For nothing but spaces the search gives npos, and adding 1 wraps to 0: an empty row.
    return text.substr(0, text.find_last_not_of(' ') + 1);
}

}  // namespace

const Font& Font::get(const std::string& name, float size) {
    const std::string found = name.empty() ? "" : Files::resolve(name);
    const std::string file = found.empty() ? kDefaultFile : found;
    const int points = std::clamp(truncated(std::round(size)), 1, kLargestSize);
    return Library::getInstance()->fonts.try_emplace({file, points}, file, points).first->second;
}

Font::Font(std::string file, int size) : file_(std::move(file)), size_(size), lineHeight_(size) {
    // A failed open leaves the slot null, so the next call to face tries again, now with the
    // default file. If that fails too, the line height stays at the point size.
    if (!face()) {
        logLine("[Error][Font::Font] Cannot read the font \"%s\"", file_);
        file_ = kDefaultFile;
    }
    // At some sizes the tails of letters reach below the height that the font names.
    if (face()) TTF_SizeUTF8(face(), "gjpqy", nullptr, &lineHeight_);
}

Font::~Font() {
    for (TTF_Font* opened : faces_) TTF_CloseFont(opened);
}

TTF_Font* Font::face(int outline) const {
    // The outline is an index and must not be negative. An outline of 2 makes three slots, but
    // only the last is opened here.
    if (std::cmp_greater_equal(outline, faces_.size())) faces_.resize(outline + 1);
    TTF_Font*& opened = faces_[outline];
    if (!opened) {
        opened = TTF_OpenFont(file_.c_str(), size_);
        if (opened) TTF_SetFontOutline(opened, outline);
    }
    return opened;
}

int Font::widthOf(std::string_view line) const {
    int width = 0;
    if (face() && !line.empty()) TTF_SizeUTF8(face(), std::string{line}.c_str(), &width, nullptr);
    return width;
}

bool Font::hasGlyphsFor(std::string_view text) const {
    while (!text.empty()) {
        const char32_t character = takeCharacter(text);
        // Control characters such as newlines need no glyph.
        if (character >= U' ' && !(face() && TTF_GlyphIsProvided32(face(), character))) return false;
    }
    return true;
}

std::size_t Font::lengthWithin(std::string_view line, float width) const {
    // Without a face every width is 0, so any width from 0 up returns here and the measuring below
    // never gets a null face.
    if (static_cast<float>(widthOf(line)) <= width) return line.size();
    int characters = 0;
    if (width >= 1) TTF_MeasureUTF8(face(), std::string{line}.c_str(), truncated(width), nullptr, &characters);
    std::string_view rest = line;
    // The library counts characters, while callers want bytes: four Chinese characters of three
    // bytes each make 12.
    for (; characters > 0 && !rest.empty(); --characters) takeCharacter(rest);
    return line.size() - rest.size();
}

std::size_t Font::fittingLength(std::string_view line, float width) const {
    // Spaces may hang over the end of a row.
    const std::size_t limit = line.find_first_not_of(' ', lengthWithin(line, width));
    if (limit == std::string_view::npos) return line.size();

    std::size_t lastBreak = 0;
    std::string_view rest = line;
    char32_t before = 0;
    // The limit itself is tried too, since a row may end just before it. If 7 bytes of "one two
    // three" fit, the limit moves past the space to 8, and the break there gives "one two ".
    for (std::size_t offset = 0; offset <= limit; offset = line.size() - rest.size()) {
        const char32_t after = takeCharacter(rest);
        if (mayBreakBetween(std::exchange(before, after), after)) lastBreak = offset;
    }
    return lastBreak;
}

std::vector<std::string_view> Font::wrap(std::string_view text, float width) const {
    std::vector<std::string_view> rows;
    // Running on at the very end gives the empty row after a last newline, and one empty row for
    // an empty text.
    for (std::size_t start = 0; start <= text.size();) {
        std::string_view line = text.substr(start, text.find('\n', start) - start);
        start += line.size() + 1;
        if (line.ends_with('\r')) line.remove_suffix(1);

        while (width > 0 && !line.empty()) {
            std::size_t length = fittingLength(line, width);
            // At least one character is taken, however narrow the row, or the loop would never
            // end.
            if (length == 0) length = std::max(lengthWithin(line, width), lengthOfFirstCharacter(line));
            if (length == line.size()) break;
            rows.push_back(withoutTrailingSpaces(line.substr(0, length)));
            line.remove_prefix(length);
        }
        rows.push_back(line);
    }
    return rows;
}

void Font::paint(Image& image, std::string_view line, int x, int y, Color color, int outline) const {
    TTF_Font* painter = face(outline);
    if (!painter || line.empty() || color.a == 0) return;
    const Surface letters{
        TTF_RenderUTF8_Blended(painter, std::string{line}.c_str(), {color.r, color.g, color.b, color.a})};
    // Outlined letters are larger by the outline on every side, so they start that much earlier:
    // at x 10 with outline 2, painting begins at 8.
    SDL_Rect place{x - outline, y - outline, 0, 0};
    if (letters) SDL_BlitSurface(letters.get(), nullptr, surfaceOf(image).get(), &place);
}

}  // namespace Tavin
