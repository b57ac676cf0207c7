#include "battle-sim/BattleRunner.h"

#include <algorithm>
#include <sstream>

#include "fight/base/TextLine.h"
#include "fight/record/CFightLog.h"
#include "fight/tables/CNewFightDataManage.h"

namespace {

std::string codeOf(OperateResult result) {
    return std::to_string(static_cast<int32_t>(result));
}

}  // namespace

BattleRunner::BattleRunner(const BattleFiles& files) : input_(files.input) {
    // Like the game, it fights with whatever part of a damaged file could be read.
    CNewFightDataManage::InitFightDataMaps();
    for (const auto& [name, bytes] : files.tables) CNewFightDataManage::ReadLoadData(name, bytes);
    for (const auto& [id, bytes] : files.maps) manager_.ReadLoadFightMapData(id, bytes);
    stSendFightDataMsg input;
    manager_.ReadFightDataInit(input_, input);
    playerID_ = input.dwPlayerID;

    std::istringstream lines(files.orders);
    for (std::string line; std::getline(lines, line);) {
        if (line.ends_with('\r')) line.pop_back();
        if (!line.empty() && !addOrder(line) && problem_.empty()) problem_ = "not an order: " + line;
    }
}

bool BattleRunner::addOrder(const std::string& line) {
    struct Form {
        std::string_view word;
        Verb verb;
        int arguments;
    };
    static constexpr Form kForms[] = {{"skill", Verb::Skill, 2},
                                      {"charge", Verb::Charge, 0},
                                      {"auto", Verb::Auto, 1},
                                      {"can", Verb::Can, 1},
                                      {"preview", Verb::Preview, 1}};

    std::istringstream words(line);
    int32_t frame = 0;
    std::string word;
    words >> frame >> word;
    const Form* form = std::ranges::find(kForms, word, &Form::word);
    if (form == std::end(kForms)) return false;

    Order order{line, form->verb};
    if (form->arguments > 0) words >> order.first;
    if (form->arguments > 1) words >> order.second;
    if (!words) return false;
    orders_.emplace(frame, order);
    return true;
}

void BattleRunner::fight(const Print& print) {
    CFightLog& log = CFightLog::getMe();
    for (int32_t frame = 1;; ++frame) {
        manager_.FightDataPrepare(input_, frame == 1);
        for (std::string_view piece = log.GetFightData(); !piece.empty(); piece = log.GetFightData()) print(piece);
        print("effects:");
        print(log.GetSkillEffectData());
        print("\n");
        if (manager_.CheckFightIsOver()) break;

        for (auto [entry, end] = orders_.equal_range(frame); entry != end; ++entry) {
            print(entry->second.line + ':' + give(entry->second, frame + 1) + '\n');
        }
    }
    printOutcome(print);
}

std::string BattleRunner::transcript() {
    std::string text;
    fight([&](std::string_view piece) { text += piece; });
    return text;
}

std::string BattleRunner::give(const Order& order, int32_t nextFrame) {
    switch (order.verb) {
    case Verb::Skill: return codeOf(manager_.UseSkillOperate(playerID_, order.first, nextFrame, order.second));
    case Verb::Charge: return codeOf(manager_.AllArmyHitOutOperate(playerID_, nextFrame));
    case Verb::Can: return manager_.ClientCheckCanUseSkill(order.first) ? "1" : "0";
    case Verb::Preview: return manager_.GetMonsterSkillBuffID(order.first);
    case Verb::Auto: manager_.SetAutoUseSkill(playerID_, order.first != 0); break;
    }
    return {};
}

void BattleRunner::printOutcome(const Print& print) const {
    print("operations:" + manager_.GetFightOperateData(playerID_) + '\n');
    for (const int side : kSidesInTurnOrder) {
        for (const stOutHurmData& entry : manager_.GetFightHarmData().arrSide[side].arrGeneral) {
            if (entry.nGeneralNum == 0) continue;
            print(TextLine("result:", side, " ", entry.nGeneralNum, " ", entry.nGeneralBaseID, " ", entry.nHurmValue,
                           " ", entry.nQuality, " ", entry.nHpValue, " ", entry.nPowerPoint, "\n"));
        }
    }
}
