/*
 * Flattens a two-level XML file into one list of steps: each child of the root is a stage, and
 * each child of a stage is a step. The stage number comes from the position in the file and the
 * step number from the `id` attribute, so a lookup needs both.
 */
#include "config/NewbieGuideConfig.h"

#include <utility>

#include "config/Lookup.h"
#include "config/RowFormat.h"

namespace {

// Both numbers start at 0 because the parser may leave the first one untouched: "5" gives 0 and 5.
void readPair(const char* text, float& first, float& second) {
    int firstNumber = 0;
    int secondNumber = 0;
    NewbieGuideConfig::getTwoValueByString(text, &firstNumber, &secondNumber);
    first = static_cast<float>(firstNumber);
    second = static_cast<float>(secondNumber);
}

void readPosition(Guide& step, const char* text) {
    readPair(text, step.rect.x, step.rect.y);
}

void readSize(Guide& step, const char* text) {
    readPair(text, step.rect.width, step.rect.height);
}

}  // namespace

void NewbieGuideConfig::readRows(const TiXmlElement& root) {
    static const config::RowFormat<Guide> format{
        .attributes =
            {
                {"id", &Guide::id},
                {"panelName", &Guide::panelName},
                {"ismask", &Guide::ismask},
                {"isHighRect", &Guide::isHighRect},
                {"position", readPosition},
                {"size", readSize},
                {"isfinger", &Guide::isfinger},
                {"isClickStage", &Guide::isClickStage},
                {"isDialogue", &Guide::isDialogue},
                {"explainerID", &Guide::explainerID},
                {"explainer", &Guide::explainer},
                {"dialogueStr", &Guide::dialogueStr},
                {"isOPen", &Guide::isOPen},
                {"isAutoRunNext", &Guide::isAutoRunNext},
            },
    };
    steps_.clear();
    stageCount_ = 0;
    for (const TiXmlElement* stage : config::childrenOf(root)) {
        for (Guide& step : format.readList(config::childrenOf(*stage))) {
            // No attribute sets the stage, so it must be stamped on before the step moves into the
            // list.
            step.stage = stageCount_;
            steps_.push_back(std::move(step));
        }
        // A stage without steps is counted too, so the numbers of later stages still follow the
        // file.
        ++stageCount_;
    }
}

const Guide& NewbieGuideConfig::getGuideByStageAndStep(int stage, int step) const {
    return config::orCleared(
        config::findIf(steps_, [&](const Guide& guide) { return guide.stage == stage && guide.id == step; }));
}

void NewbieGuideConfig::getTwoValueByString(const char* text, int* first, int* second) {
    if (!text) return;
    int number = 0;
    for (; *text; ++text) {
        // For "12;34" the ";" stores 12 and restarts at 0, and 34 is stored after the loop.
        if (*text == ';') {
            *first = std::exchange(number, 0);
        } else {
            number = config::appendDigit(number, *text);
        }
    }
    *second = number;
}
