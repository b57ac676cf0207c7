#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "fight/base/FightSingleton.h"
#include "fight/base/TextLine.h"

/// The text channel from the simulation to the battle scene: the record text of the current frame, line by line, and
/// that frame's skill-effect text. Each step empties it, so drain it after every step.
class CFightLog : public FightSingleton<CFightLog> {
public:
    /// When `clear` is set, drops every text that is held.
    void ClearFightData(bool clear);

    /// Stores one piece of the record text.
    void FightDataInput(std::string_view text);

    /// Stores a line joined from string literals and numbers as one piece, written in place.
    template <class... Parts>
    void writePiece(const Parts&... parts) {
        endPiece(TextLine<Parts...>::writeTo(roomForPiece(TextLine<Parts...>::kRoom), parts...));
    }

    /// Hands out the next piece, or an empty text when none is left. It is valid until the next step.
    std::string_view GetFightData();

    /// Hands out every piece that is left as one text, for they lie one after another; empty when none is left. It is
    /// valid until the next step.
    std::string_view GetRestOfFightData();

    /// Appends the pieces to "Client_battle.xml" in the working folder; nothing once the first was handed out.
    void FightDataInputXML() const;

    /// Appends records to the skill-effect text.
    void FightSkillDataInput(std::string_view text) { szSkillEffectData += text; }

    /// Hands out the whole skill-effect text and empties it; the text keeps its room for the next frame.
    std::string GetSkillEffectData();

    /// Appends the skill-effect text to `text` and empties it. Neither text gives up its room, so a caller that keeps
    /// its own text from frame to frame allocates nothing, where the copy that the call above answers allocates
    /// whenever a frame's effects are longer than a short text holds in place.
    void AppendSkillEffectDataTo(std::string& text);

    /// Switches the developers' text log on or off and answers its new state.
    bool SetLogOpen();

    /// Adds a line to the text log when it is on. It keeps the first 100 lines, of up to 510 characters.
    [[gnu::format(printf, 2, 3)]] void FightSetLog(const char* format, ...);

    /// Hands out the text log and empties it.
    std::string GetFightLog();

private:
    // In the header, so that the writer of each line takes them in: a frame writes a piece for every unit, and two
    // calls around each of those lines were a part of writing it.
    char* roomForPiece(size_t room) {
        const size_t needed = frameTextSize_ + room;
        if (arrFrameText.size() < needed) growFrameText(needed);
        return arrFrameText.data() + frameTextSize_;
    }
    void endPiece(const char* end) {
        const auto size = static_cast<size_t>(end - (arrFrameText.data() + frameTextSize_));
        if (size == 0) return;  // It would read as the end of the frame.
        frameTextSize_ += size;
        pieceEnds_.push_back(frameTextSize_);
    }
    void growFrameText(size_t needed);

    std::string arrLogText;
    int nLogCount = 0;
    bool bLogOpen = false;

    /// The pieces, back to back. It keeps its room from frame to frame and grows to the largest frame.
    std::vector<char> arrFrameText;
    size_t frameTextSize_ = 0;
    std::vector<size_t> pieceEnds_;  ///< Where each of them ends.
    size_t nFrameReadCount = 0;

    std::string szSkillEffectData;
};
