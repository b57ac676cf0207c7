#include "battle-sim/BattleRunner.h"

#include <algorithm>
#include <charconv>
#include <sstream>

#include "fight/base/TextLine.h"
#include "fight/record/CFightLog.h"
#include "fight/tables/CNewFightDataManage.h"

namespace {

std::string codeOf(OperateResult result) {
    return std::to_string(static_cast<int32_t>(result));
}

/// Takes the next number that ends at a '_' off the front of the text.
bool takeNumber(std::string_view& text, int32_t& number) {
    const char* end = text.data() + text.size();
    const auto [rest, error] = std::from_chars(text.data(), end, number);
    if (error != std::errc() || rest == end || *rest != '_') return false;
    text.remove_prefix(static_cast<size_t>(rest + 1 - text.data()));
    return true;
}

}  // namespace

ClientReport ClientReport::parse(std::string_view text) {
    ClientReport report;
    int32_t result = 0;
    int32_t count = 0;
    if (!takeNumber(text, report.check.nClientCheckValue) || !takeNumber(text, result) ||
        !takeNumber(text, report.check.nClientStars) || !takeNumber(text, count)) {
        return report;
    }
    report.check.nClientResult = static_cast<FightResult>(result);
    for (int32_t kind = 0, argument = 0, frame = 0, value = 0; std::ssize(report.operations) < count &&
                                                               takeNumber(text, kind) && takeNumber(text, argument) &&
                                                               takeNumber(text, frame) && takeNumber(text, value);) {
        report.operations.push_back({static_cast<OperateKind>(kind), static_cast<uint8_t>(argument), frame, value});
    }
    return report;
}

BattleRunner::BattleRunner(const BattleFiles& files) : input_(files.input), maps_(files.maps) {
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
        printRecord(print, log);
        print("effects:" + log.GetSkillEffectData() + '\n');
        if (manager_.CheckFightIsOver()) break;

        for (auto [entry, end] = orders_.equal_range(frame); entry != end; ++entry) {
            print(entry->second.line + ':' + give(entry->second, frame + 1) + '\n');
        }
    }
    printOutcome(print);
}

/// The scene takes a frame's record line by line, as its pieces. They lie one after another in the log, so they are
/// printed together: a stream of battles prints millions of lines, and a call for each would cost more than the text.
void BattleRunner::printRecord(const Print& print, CFightLog& log) {
    std::string_view together;
    for (std::string_view piece = log.GetFightData(); !piece.empty(); piece = log.GetFightData()) {
        if (together.data() + together.size() == piece.data()) {
            together = {together.data(), together.size() + piece.size()};
            continue;
        }
        if (!together.empty()) print(together);
        together = piece;
    }
    if (!together.empty()) print(together);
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

stReturnData BattleRunner::verify() {
    fight([](std::string_view /*text*/) {});
    const ClientReport report = ClientReport::parse(manager_.GetFightOperateData(playerID_));

    CSupFightManager server;
    for (const auto& [id, bytes] : maps_) server.ReadLoadFightMapData(id, bytes);
    stSendFightDataMsg input;
    server.ReadFightDataInit(input_, input);
    input.listOperate = report.operations;
    server.FightDataFillManage(input, input.dwPlayerID);
    stReturnData verified;
    verified.nFightType = server.GetFightType();
    server.SysFightDataPrepare(input, verified, report.check);
    return verified;
}

void BattleRunner::printVerified(const Print& print, const stReturnData& verified) {
    print(TextLine("verified: ", static_cast<int32_t>(verified.nResult), " ", verified.nStars, "\n"));
    printResults(print, verified.stHarm);
}

void BattleRunner::printOutcome(const Print& print) const {
    print("operations:" + manager_.GetFightOperateData(playerID_) + '\n');
    printResults(print, manager_.GetFightHarmData());
}

void BattleRunner::printResults(const Print& print, const stClientGetHarmData& results) {
    for (const int side : kSidesInTurnOrder) {
        for (const stOutHurmData& entry : results.arrSide[side].arrGeneral) {
            if (entry.nGeneralNum == 0) continue;
            print(TextLine("result:", side, " ", entry.nGeneralNum, " ", entry.nGeneralBaseID, " ", entry.nHurmValue,
                           " ", entry.nQuality, " ", entry.nHpValue, " ", entry.nPowerPoint, "\n"));
        }
    }
}
