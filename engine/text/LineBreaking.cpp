#include "engine/text/LineBreaking.h"

#include <algorithm>

#include "engine/base/Text.h"

namespace engine {
namespace {

constexpr std::string_view kReplacementCharacter = "\uFFFD";
constexpr std::string_view kNeverFirstInLine = ",.!?:;)，。、！？：；）》」』”’…";
/// Chinese characters take three bytes or more; the letters of the scripts that put spaces between words take fewer.
constexpr size_t kIdeographBytes = 3;

std::string printable(std::string_view text) {
    std::string result;
    while (!text.empty()) {
        const size_t length = utf8CharLength(text);
        if (length == 0) {
            result += kReplacementCharacter;
        } else if (text[0] == '\t') {
            result += ' ';
        } else if (text[0] == '\n' || static_cast<unsigned char>(text[0]) >= ' ') {
            result += text.substr(0, length);
        }
        text.remove_prefix(std::max<size_t>(length, 1));
    }
    return result;
}

std::string_view characterAt(std::string_view text, size_t position) {
    return text.substr(position, utf8CharLength(text.substr(position)));
}

bool mayBreakBetween(std::string_view before, std::string_view after) {
    if (kNeverFirstInLine.find(after) != std::string_view::npos) return false;
    return before == " " || after == " " || std::max(before.size(), after.size()) >= kIdeographBytes;
}

/// In bytes. A line takes at least one character, and a word that is wider than a line is cut.
size_t firstLineLength(std::string_view paragraph, const Font& font, int width) {
    const size_t fitting = std::max(font.fittingStart(paragraph, width).size(), utf8CharLength(paragraph));
    if (fitting == paragraph.size()) return fitting;

    for (size_t end = fitting; end > 0;) {
        const size_t previous = utf8Prefix(paragraph, end - 1).size();
        if (mayBreakBetween(characterAt(paragraph, previous), characterAt(paragraph, end))) return end;
        end = previous;
    }
    return fitting;
}

/// The spaces at a break belong to neither line.
std::string_view takeLine(std::string_view& paragraph, const Font& font, int width) {
    const std::string_view line = paragraph.substr(0, firstLineLength(paragraph, font, width));
    const bool isBroken = line.size() < paragraph.size();
    paragraph.remove_prefix(std::min(paragraph.find_first_not_of(' ', line.size()), paragraph.size()));
    return isBroken ? line.substr(0, line.find_last_not_of(' ') + 1) : line;
}

}  // namespace

std::vector<std::string> breakIntoLines(std::string_view text, const Font& font, int width, size_t maxLines) {
    const std::string whole = printable(text);
    std::vector<std::string> lines;
    for (size_t start = 0; start < whole.size() && lines.size() < maxLines;) {
        const size_t end = std::min(whole.find('\n', start), whole.size());
        std::string_view paragraph = std::string_view(whole).substr(start, end - start);
        do {
            lines.emplace_back(takeLine(paragraph, font, width));
        } while (!paragraph.empty() && lines.size() < maxLines);
        start = end + 1;
    }
    return lines;
}

}  // namespace engine
