#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "battle-sim/BattleFiles.h"
#include "fight/driver/CSupFightManager.h"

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

    CSupFightManager& manager() { return manager_; }

private:
    enum class Verb { Skill, Charge, Auto, Can, Preview };

    struct Order {
        std::string line;
        Verb verb{};
        int32_t first = 0;
        int32_t second = 0;
    };

    bool addOrder(const std::string& line);
    std::string give(const Order& order, int32_t nextFrame);
    void printOutcome(const Print& print) const;

    CSupFightManager manager_;
    BattleFiles::Bytes input_;
    int32_t playerID_ = 0;
    std::multimap<int32_t, Order> orders_;  ///< By frame, then in file order.
    std::string problem_;
};
