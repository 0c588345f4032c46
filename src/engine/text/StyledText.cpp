/*
 * Turns markup into plain UTF-16 letters and a style for each of them. Parsing takes either a tag
 * or a run of text off the front until nothing is left. A tag changes the stack of open tags, and
 * a run takes the style on top of that stack. What the stack refuses is kept as text.
 */
#include <charconv>

#include "base/Strings.h"
#include "base/Unicode.h"
#include "engine/text/ShapedText.h"

namespace Quillmoor {
namespace {

constexpr float largestSize = 500;

/// A name, or "#" and 3, 4, 6 or 8 hexadecimal digits.
std::optional<Color> ParseColor(std::string_view text) {
    constexpr std::pair<std::string_view, std::uint32_t> named[] = {
        {"black", 0x000000}, {"white", 0xffffff},  {"red", 0xff0000},    {"green", 0x008000},
        {"blue", 0x0000ff},  {"yellow", 0xffff00}, {"orange", 0xffa500}, {"grey", 0x808080}};
    for (const auto& [name, rgb] : named) {
        if (text == name) return Color::Hex(rgb);
    }
    if (!text.starts_with('#')) return {};

    std::string digits;
    // The size counts the "#", so short forms have their digits doubled: "#f80" gives "ff8800",
    // and then "ff" for full opacity.
    for (const char digit : text.substr(1)) digits.append(text.size() <= 5 ? 2 : 1, digit);
    if (digits.size() == 6) digits += "ff";
    std::uint32_t rgba = 0;
    const char* end = digits.data() + digits.size();
    // Wrong lengths fail here as well: "#12" becomes "1122", which is not 8 digits. A character
    // that is not hexadecimal stops the reading before `end`.
    if (digits.size() != 8 || std::from_chars(digits.data(), end, rgba, 16).ptr != end) return {};
    return Color::Hex(rgba >> 8, (rgba & 0xff) / 255.0f);
}

/// The tags that are open, and the style that they add up to.
class TagStack {
public:
    CharStyle Style() const { return open.empty() ? CharStyle{} : open.back().style; }

    /// `tag` is what stands between the angle brackets. False when that is no tag.
    bool Apply(std::string_view tag) {
        if (tag.starts_with('/')) return Close(tag.substr(1));

        const std::string_view name = tag.substr(0, tag.find('='));
        // Without a "=" the name is the whole tag, and the limit keeps the start within it,
        // leaving an empty value.
        std::string_view value = tag.substr(std::min(name.size() + 1, tag.size()));
        if (value.size() >= 2 && value.starts_with('"') && value.ends_with('"'))
            value = value.substr(1, value.size() - 2);

        CharStyle style = Style();
        if (tag == "b") {
            style.bold = true;
        } else if (const auto size = name == "size" ? ParseFloat(value) : std::nullopt; size > 0) {
            // A value that is no number compares as less than 0, so it is refused along with zero
            // and negative sizes.
            style.size = std::min(*size, largestSize);
        } else if (const auto color = name == "color" ? ParseColor(value) : std::nullopt) {
            style.color = color;
        } else {
            return false;
        }
        // Each entry holds the complete style, so closing a tag just uncovers the one before. The
        // name is a view into the markup, which must outlive the stack.
        open.push_back({name, style});
        return true;
    }

private:
    struct Tag {
        std::string_view name;
        CharStyle style;
    };

    bool Close(std::string_view name) {
        // Only the innermost tag can be closed: in "<b><size=20>x</b>" the "</b>" stays as text.
        if (open.empty() || open.back().name != name) return false;
        open.pop_back();
        return true;
    }

    std::vector<Tag> open;
};

}  // namespace

StyledText StyledText::Plain(std::string_view text) {
    StyledText plain{ToUtf16(text)};
    plain.styles.resize(plain.letters.size());
    return plain;
}

StyledText StyledText::Parse(std::string_view markup) {
    StyledText result;
    TagStack tags;
    while (!markup.empty()) {
        const auto close = markup[0] == '<' ? markup.find('>') : markup.npos;
        if (close != markup.npos && tags.Apply(markup.substr(1, close - 1))) {
            markup.remove_prefix(close + 1);
            continue;
        }
        // Searching from the second character takes a refused "<" as text and keeps the run from
        // being empty, so the loop moves on.
        const auto run = markup.substr(0, markup.find('<', 1));
        result.letters += ToUtf16(run);
        // Only the units just added get this style; earlier ones keep theirs.
        result.styles.resize(result.letters.size(), tags.Style());
        markup.remove_prefix(run.size());
    }
    return result;
}

}  // namespace Quillmoor
