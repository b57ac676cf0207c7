#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "config/BaseConfig.h"
#include "engine/base/Geometry.h"

/// One step of the guide for new players.
struct Guide {
    int32_t stage = 0;
    int32_t id = 0;
    int32_t panelName = 0;  ///< A panel's number.
    bool ismask = false;
    bool isHighRect = false;
    engine::Rect rect;  ///< The area to highlight.
    bool isfinger = false;
    int32_t isClickStage = 0;
    bool isDialogue = false;
    int32_t explainerID = 0;
    std::string explainer;
    std::string dialogueStr;
    bool isOPen = false;
    bool isAutoRunNext = false;

    void clear() { *this = {}; }
};

/// The guide for new players. Its stages count from 0 in file order.
class NewbieGuideConfig final : public BaseConfig {
public:
    static NewbieGuideConfig* getInstance() { return loadOnce(m_config); }

    NewbieGuideConfig() : BaseConfig("config/guide.xml") {}

    int GetGuideStageNum() const { return stageCount_; }
    const Guide& getGuideByStageAndStep(int stage, int step) const;

    /// Reads "first;second". Without a ";" only `second` is written; with several, the last two numbers count.
    static void getTwoValueByString(const char* text, int* first, int* second);

private:
    void readRows(const TiXmlElement& root) override;

    static inline NewbieGuideConfig* m_config = nullptr;

    std::vector<Guide> steps_;
    int stageCount_ = 0;
};
