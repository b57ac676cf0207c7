/*
 * Loads the campaign's chapters into a list and looks them up by id, either as a whole row or for
 * the type alone. The two lookups report an unknown id in different ways.
 */
#include "config/ChapterInfoConfig.h"

#include "config/Lookup.h"
#include "config/RowFormat.h"

void ChapterInfoConfig::readRows(const TiXmlElement& root) {
    static const config::RowFormat<ChapterInfo> format{
        .keyFromName = &ChapterInfo::nChapterID,
        .unknownLabel = "ChapterInfoConfig attribute->Name() = ",
        .attributes =
            {
                {"szChapterName", &ChapterInfo::szChapterName},
                {"nChapterPictureID", &ChapterInfo::nChapterPictureID},
                {"nChapterType", &ChapterInfo::nChapterType},
                {"nHavePassCount", &ChapterInfo::nHavePassCount},
                {"szChapterIntroduce", &ChapterInfo::szChapterIntroduce},
            },
    };
    chapters_ = format.readList(config::sheetRowsOf(root));
}

ChapterInfo ChapterInfoConfig::getChapterInfo(int id) const {
    const ChapterInfo* found = config::find(chapters_, &ChapterInfo::nChapterID, id);
    ChapterInfo chapter = config::orCleared(found);
    // A cleared row has the id 0, which a chapter in the file could have as well, so the copy gets
    // the marker instead. This is why the row is returned by value.
    if (!found) chapter.nChapterID = kNoChapter;
    return chapter;
}

// Searches for itself, since going through getChapterInfo would give an unknown chapter the
// default type -1 and not 0.
int ChapterInfoConfig::getChapterTypeByID(int id) const {
    const ChapterInfo* chapter = config::find(chapters_, &ChapterInfo::nChapterID, id);
    return chapter ? chapter->nChapterType : 0;
}
