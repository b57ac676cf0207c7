#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

class ByteReader;

namespace sample {

/// A battle as its player reported it.
struct BattleReport {
    std::string playerName;  ///< UTF-8.
    std::string operations;
};

/// The game as the stand-in server plays it: create a character, log in, attack the one stage, report the battle.
class Campaign {
public:
    /// The reply to a request's bytes; nothing for one that is unknown, malformed or not from a logged-in player.
    std::optional<std::string> answer(std::string_view request);

    const std::vector<BattleReport>& reports() const { return reports_; }

private:
    struct Player {
        uint32_t id = 0;
        std::string account;
        std::string name;  ///< GBK.
        std::optional<uint32_t> hashKey = {};
        bool inBattle = false;
    };

    std::optional<std::string> createCharacter(ByteReader& in);
    std::optional<std::string> logIn(ByteReader& in);
    std::optional<std::string> attack(ByteReader& in);
    std::optional<std::string> endBattle(ByteReader& in);

    /// Reads a request's head, and gives its player if it carries his key.
    Player* sender(ByteReader& in);
    static std::string head(const Player& player);
    static std::string bundle(const Player& player, const std::vector<std::string>& packets);

    std::map<uint32_t, Player> players_;
    std::vector<BattleReport> reports_;
    std::random_device keys_;
};

}  // namespace sample
