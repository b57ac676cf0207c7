/*
 * Keeps a frame's record text as one block of characters with the end offset of each piece, beside
 * separate strings for the skill effects and the text log. Writers append at frameTextSize_, which
 * can be less than the size of the block, and readers move nFrameReadCount along pieceEnds_.
 * Clearing sets the offsets and the read count back together, so that the block is filled again
 * from its start.
 */
#include "fight/record/CFightLog.h"

#include <algorithm>
#include <array>
#include <cstdarg>
#include <cstdio>
#include <fstream>
#include <utility>

namespace {

constexpr int kMaxLogLines = 100;
constexpr size_t kMaxLogLineLength = 510;

}  // namespace

void CFightLog::ClearFightData(bool clear) {
    if (!clear) return;
    arrLogText.clear();
    nLogCount = 0;
    frameTextSize_ = 0;
    pieceEnds_.clear();
    nFrameReadCount = 0;
    szSkillEffectData.clear();
}

void CFightLog::FightDataInput(std::string_view text) {
    char* room = roomForPiece(text.size());
    endPiece(std::copy(text.begin(), text.end(), room));
}

/// At least doubles the room, so that a frame of many units grows it a few times rather than at every line.
void CFightLog::growFrameText(size_t needed) {
    // With room for 1000 characters, a need of 1010 gives 2000 and a need of 5000 gives 5000.
    // Growing can move the block, which ends the views handed out before.
    arrFrameText.resize(std::max(needed, 2 * arrFrameText.size()));
}

std::string_view CFightLog::GetFightData() {
    if (nFrameReadCount == pieceEnds_.size()) return {};
    // A piece begins where the one before it ended: with ends 5 and 12, the second piece is the 7
    // characters from offset 5.
    const size_t begin = nFrameReadCount == 0 ? 0 : pieceEnds_[nFrameReadCount - 1];
    const size_t end = pieceEnds_[nFrameReadCount++];
    return {arrFrameText.data() + begin, end - begin};
}

std::string_view CFightLog::GetRestOfFightData() {
    // Once all pieces are read, this equals frameTextSize_, so the answer is empty.
    const size_t begin = nFrameReadCount == 0 ? 0 : pieceEnds_[nFrameReadCount - 1];
    nFrameReadCount = pieceEnds_.size();
    return {arrFrameText.data() + begin, frameTextSize_ - begin};
}

void CFightLog::FightDataInputXML() const {
    std::ofstream file("Client_battle.xml", std::ios::binary | std::ios::app);
    if (nFrameReadCount == 0) file.write(arrFrameText.data(), static_cast<std::streamsize>(frameTextSize_));
}

std::string CFightLog::GetSkillEffectData() {
    std::string text = szSkillEffectData;
    szSkillEffectData.clear();
    return text;
}

void CFightLog::AppendSkillEffectDataTo(std::string& text) {
    text += szSkillEffectData;
    szSkillEffectData.clear();
}

bool CFightLog::SetLogOpen() {
    bLogOpen = !bLogOpen;
    return bLogOpen;
}

void CFightLog::FightSetLog(const char* format, ...) {
    if (!bLogOpen || nLogCount == kMaxLogLines) return;
    std::array<char, kMaxLogLineLength + 1> buffer{};
    va_list arguments;
    va_start(arguments, format);
    // Longer text is cut to 510 characters, and the extra place in the buffer holds the closing
    // zero.
    std::vsnprintf(buffer.data(), buffer.size(), format, arguments);
    va_end(arguments);

    const std::string_view line = buffer.data();
    arrLogText += line;
    if (line.size() < kMaxLogLineLength) arrLogText += '\n';
    ++nLogCount;
}

std::string CFightLog::GetFightLog() {
    // The log takes 100 new lines from here on; whether it is on does not change.
    nLogCount = 0;
    return std::exchange(arrLogText, {});
}
