#include "battle-sim/BattleRunner.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <utility>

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

/// The parts of an order line as the orders files were written to be read: each after any blanks, a number being an
/// optional sign and digits that fit 32 bits, a word running to the next blank. Whatever follows the last part that an
/// order takes is not read. A stream of battles reads thousands of lines, and a text stream for each was about a
/// quarter of the work of a stream of small battles.
class OrderWords {
public:
    explicit OrderWords(std::string_view line) : rest_(line) {}

    bool number(int32_t& value) {
        skipBlanks();
        size_t at = 0;
        const bool negative = at < rest_.size() && rest_[at] == '-';
        if (at < rest_.size() && (rest_[at] == '-' || rest_[at] == '+')) ++at;
        if (at == rest_.size() || !isDigit(rest_[at])) return false;
        int64_t magnitude = 0;
        for (; at < rest_.size() && isDigit(rest_[at]); ++at) {
            magnitude = magnitude * 10 + (rest_[at] - '0');
            if (magnitude > kMostMagnitude) return false;
        }
        const int64_t signedValue = negative ? -magnitude : magnitude;
        if (signedValue > std::numeric_limits<int32_t>::max()) return false;
        value = static_cast<int32_t>(signedValue);
        rest_.remove_prefix(at);
        return true;
    }

    bool word(std::string_view& value) {
        skipBlanks();
        size_t end = 0;
        while (end < rest_.size() && !isBlank(rest_[end])) ++end;
        value = rest_.substr(0, end);
        rest_.remove_prefix(end);
        return !value.empty();
    }

private:
    /// Beyond this no number fits, whatever its sign.
    static constexpr int64_t kMostMagnitude = int64_t{1} << 31;

    static bool isDigit(char c) { return c >= '0' && c <= '9'; }
    static bool isBlank(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
    void skipBlanks() {
        while (!rest_.empty() && isBlank(rest_.front())) rest_.remove_prefix(1);
    }

    std::string_view rest_;
};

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

    for (std::string_view rest = files.orders; !rest.empty();) {
        const size_t end = std::min(rest.find('\n'), rest.size());
        std::string line(rest.substr(0, end));
        rest.remove_prefix(std::min(end + 1, rest.size()));
        if (line.ends_with('\r')) line.pop_back();
        if (!line.empty() && !addOrder(line) && problem_.empty()) problem_ = "not an order: " + line;
    }
    // Kept in the order in which the fight reaches them, so that each frame takes its own from where the last stopped.
    std::ranges::stable_sort(orders_, {}, &Order::frame);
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

    OrderWords words(line);
    int32_t frame = 0;
    std::string_view word;
    if (!words.number(frame) || !words.word(word)) return false;
    const Form* form = std::ranges::find(kForms, word, &Form::word);
    if (form == std::end(kForms)) return false;

    Order order{frame, line, form->verb};
    if (form->arguments > 0 && !words.number(order.first)) return false;
    if (form->arguments > 1 && !words.number(order.second)) return false;
    orders_.push_back(std::move(order));
    return true;
}

/// Fights the battle from its first frame to its end, printing each frame's record and effects and each order given
/// after it with its reply. The orders lie by frame, so a frame finds its own just past those of the frames before,
/// where a search of them all for every frame walked a tree of hundreds.
void BattleRunner::fight(const Print& print) {
    CFightLog& log = CFightLog::getMe();
    auto nextOrder = orders_.begin();
    for (int32_t frame = 1;; ++frame) {
        manager_.FightDataPrepare(input_, frame == 1);
        printRecord(print, log);
        effectsLine_.assign("effects:");
        log.AppendSkillEffectDataTo(effectsLine_);
        effectsLine_.push_back('\n');
        print(effectsLine_);
        if (manager_.CheckFightIsOver()) break;

        // Orders for a frame before the first are never given.
        while (nextOrder != orders_.end() && nextOrder->frame < frame) ++nextOrder;
        for (; nextOrder != orders_.end() && nextOrder->frame == frame; ++nextOrder) {
            printReply(print, *nextOrder, give(*nextOrder, frame + 1));
        }
    }
    printOutcome(print);
}

/// The scene takes a frame's record line by line, as its pieces. They lie one after another in the log, so they are
/// taken at once and printed together, without a walk over them: a stream of battles prints millions of lines, and a
/// call for each was much of the cost of printing them.
void BattleRunner::printRecord(const Print& print, CFightLog& log) {
    if (const std::string_view record = log.GetRestOfFightData(); !record.empty()) print(record);
}

/// An order's line with what it answered: "LINE:REPLY". A battle gives hundreds of orders, and joining each line into
/// a new text cost an allocation for every line longer than a short text holds in place.
void BattleRunner::printReply(const Print& print, const Order& order, std::string_view reply) {
    replyLine_.assign(order.line).append(1, ':').append(reply).push_back('\n');
    print(replyLine_);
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
