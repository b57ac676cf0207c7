#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "battle-sim/BattleFiles.h"
#include "fight/driver/CSupFightManager.h"

class CFightLog;

/// What the game server reads from a client's operation text: the check values and the orders. The check frame is
/// left 0, so that a verification fights to its own end.
struct ClientReport {
    stIputCheckParame check;
    std::vector<stOperatManage> operations;

    /// Reads "CHECK_RESULT_STARS_COUNT_" and then COUNT times "KIND_ARGUMENT_FRAME_VALUE_". What does not fit is
    /// left out.
    static ClientReport parse(std::string_view text);
};

/// Steps a battle as the battle scene does, gives the player's orders and prints all that comes out:
///
///     <record text>                 after every step
///     effects:<skill-effect text>
///     <order>:<answer>              for each order of that frame, unless the battle is over
///     operations:<operation text>   at the end
///     result:<side> <id> <monster> <damage> <quality> <troops> <power points>
///
/// An order is one line, given after frame F has run: "F skill GENERAL SKILL", "F charge", "F auto 0|1",
/// "F can GENERAL" or "F preview GENERAL".
///
/// It replaces the process-wide fight tables, but has a manager of its own.
class BattleRunner {
public:
    using Print = std::function<void(std::string_view)>;

    explicit BattleRunner(const BattleFiles& files);

    /// Names the first line that is not an order; empty when there is none. Such lines are left out.
    const std::string& problem() const { return problem_; }

    /// Fights the battle from its start.
    void fight(const Print& print);

    /// The same, answering the whole text.
    std::string transcript();

    /// Does what the game server does with an honest client's report: fights the battle live, then fights it again
    /// in a simulation of its own from the input bytes and the operation text alone, to its end. Answers the second
    /// run's results.
    stReturnData verify();

    /// "verified: RESULT STARS" and the result entries of a verification.
    static void printVerified(const Print& print, const stReturnData& verified);

    CSupFightManager& manager() { return manager_; }

private:
    enum class Verb { Skill, Charge, Auto, Can, Preview };

    struct Order {
        int32_t frame = 0;  ///< The frame after which it is given.
        std::string line;
        Verb verb{};
        int32_t first = 0;
        int32_t second = 0;
    };

    bool addOrder(const std::string& line);
    std::string give(const Order& order, int32_t nextFrame);
    static void printRecord(const Print& print, CFightLog& log);
    void printReply(const Print& print, const Order& order, std::string_view reply);
    void printOutcome(const Print& print) const;
    static void printResults(const Print& print, const stClientGetHarmData& results);

    CSupFightManager manager_;
    BattleFiles::Bytes input_;
    std::map<int32_t, BattleFiles::Bytes> maps_;
    int32_t playerID_ = 0;
    std::vector<Order> orders_;  ///< By frame, then in file order.
    std::string problem_;
    std::string effectsLine_;  ///< A frame's "effects:" line, which keeps its room from frame to frame.
    std::string replyLine_;    ///< An order's line and reply, which keeps its room in the same way.
};
