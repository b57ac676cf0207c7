#pragma once

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "config/BaseConfig.h"

/// The `nChapterID` of the row that stands for a chapter, or a chapter's next fight, that does not exist.
inline constexpr int32_t kNoChapter = std::numeric_limits<int32_t>::min();

/// One chapter of the campaign.
struct ChapterInfo {
    int32_t nChapterID = 0;
    std::string szChapterName;
    int32_t nChapterPictureID = -1;
    int32_t nChapterType = -1;
    int32_t nHavePassCount = -1;
    std::string szChapterIntroduce;

    void clear() { *this = {}; }
};

/// The campaign's chapters.
class ChapterInfoConfig final : public BaseConfig {
public:
    /// Reads the file anew; null when it does not load.
    static ChapterInfoConfig* createChapterInfo() { return loadAutoreleased<ChapterInfoConfig>(); }

    ChapterInfoConfig() : BaseConfig("config/Chapter_Info.xml") {}

    const std::vector<ChapterInfo>& getChapter() const { return chapters_; }
    /// An unknown chapter comes back as `kNoChapter`.
    ChapterInfo getChapterInfo(int id) const;
    /// 0 for an unknown chapter.
    int getChapterTypeByID(int id) const;

private:
    void readRows(const TiXmlElement& root) override;

    std::vector<ChapterInfo> chapters_;
};
