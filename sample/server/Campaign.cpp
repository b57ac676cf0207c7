/*
 * Turns the bytes of a request into the bytes of a reply, and keeps the players and their reported
 * battles in memory. `answer` picks a handler by the command in the first two bytes, and the
 * handler reads its fields in their fixed order. The calls build on each other: creating a
 * character makes a player, logging in gives him a key, attacking marks him as in battle, and that
 * mark is needed to report the battle's end. Nothing here locks, so the caller must let in one
 * request at a time.
 */
#include "server/Campaign.h"

#include <sstream>

#include "NetUtils/ByteReader.h"
#include "NetUtils/TextConvert.h"
#include "content/Battle.h"
#include "engine/base/ByteOrder.h"

namespace sample {
namespace {

enum class Command : uint16_t {
    LogIn = 0x0105,
    LoggedIn = 0x0106,
    CreateCharacter = 0x012c,
    CharacterCreated = 0x012d,
    Attack = 0x0704,
    AttackAnswer = 0x0705,
    BattleEnd = 0x0708,
    BattleOutcome = 0x0709,
    CombatReadiness = 0x070b,
    Bundle = 0x1401,
};

constexpr int kAccepted = 0;
constexpr int kRefused = 1;
constexpr size_t kTextWidth = 48;
constexpr uint32_t kFirstPlayerId = 100001;
constexpr int kServerId = 1;
constexpr int kMostStars = 3;
constexpr int kGoldPerStar = 500;
constexpr int kExperiencePerStar = 40;

std::string command(Command value) {
    const auto number = static_cast<uint16_t>(value);
    // The high byte goes first, unlike in the integers below: `LogIn` is sent as 01 05, while
    // `int32(500)` is f4 01 00 00.
    return {static_cast<char>(number >> CHAR_BIT), static_cast<char>(number)};
}

Command takeCommand(ByteReader& in) {
    // Read in a statement of its own, because C++ does not fix which operand of `|` is evaluated
    // first.
    const uint64_t category = in.takeInteger(1);
    return static_cast<Command>(category << CHAR_BIT | in.takeInteger(1));
}

std::string byte(int value) {
    return engine::toLittleEndian(static_cast<uint64_t>(value), 1);
}

std::string int32(int64_t value) {
    return engine::toLittleEndian(static_cast<uint64_t>(value), sizeof(int32_t));
}

uint32_t takeInt32(ByteReader& in) {
    return static_cast<uint32_t>(in.takeInteger(sizeof(uint32_t)));
}

std::string text(std::string value) {
    // Pads with zeros or cuts to exactly 48 bytes, since the fields after it are found by their
    // position alone.
    value.resize(kTextWidth);
    return value;
}

std::string takeText(ByteReader& in) {
    return std::string(untilZero(in.take(kTextWidth)));
}

std::string counted(const std::string& bytes) {
    // The count leaves out its own four bytes.
    return int32(std::ssize(bytes)) + bytes;
}

/// Fields that this server has no use for.
std::string zeros(size_t count) {
    return std::string(count, '\0');
}

struct Outcome {
    int result = 0;
    int stars = 0;
};

/// An operation text starts with the check value, the result and the stars, each followed by "_". A real server would
/// fight the battle again from the orders that follow; this one takes the player's word.
std::optional<Outcome> claimedOutcome(const std::string& operations) {
    std::istringstream in(operations);
    int32_t checkValue = 0;
    Outcome outcome;
    char separator = 0;
    in >> checkValue >> separator >> outcome.result >> separator >> outcome.stars;
    // A failed read makes the later ones fail, so one check of `in` covers all five. `7_1_3_`
    // gives result 1 and 3 stars; `7_1_4_` gives nothing.
    if (!in || outcome.result <= 0 || outcome.stars < 0 || outcome.stars > kMostStars) return {};
    return outcome;
}

}  // namespace

std::optional<std::string> Campaign::answer(std::string_view request) {
    ByteReader in(request);
    switch (takeCommand(in)) {
    case Command::CreateCharacter: return createCharacter(in);
    case Command::LogIn: return logIn(in);
    case Command::Attack: return attack(in);
    case Command::BattleEnd: return endBattle(in);
    default: return {};
    }
}

std::optional<std::string> Campaign::createCharacter(ByteReader& in) {
    takeText(in);  // The country.
    const std::string account = takeText(in);
    const std::string keyId = takeText(in);
    const std::string name = takeText(in);
    if (in.failed()) return {};

    // Players are not removed, so the size gives a fresh id: 100001, then 100002. A name that
    // converts to nothing gets 0, which marks the refusal and adds no player.
    const uint32_t id = a2u(name).empty() ? 0 : kFirstPlayerId + static_cast<uint32_t>(players_.size());
    if (id != 0) players_[id] = {id, account, name};
    return command(Command::CharacterCreated) + byte(id != 0 ? kAccepted : kRefused) + text(name) + text(account) +
           text(keyId) + int32(id);
}

std::optional<std::string> Campaign::logIn(ByteReader& in) {
    constexpr size_t kVersionAndTokenBytes = 42;
    constexpr size_t kServerDetailBytes = 32;
    in.take(kVersionAndTokenBytes);
    const std::string account = takeText(in);
    const std::string name = takeText(in);
    const auto found = players_.find(takeInt32(in));
    if (in.failed()) return {};

    const bool known = found != players_.end() && found->second.account == account && found->second.name == name;
    std::string reply = command(Command::LoggedIn) + int32(known ? kAccepted : kRefused) + zeros(kServerDetailBytes);
    if (!known) return reply;
    // This reply has no head, so the key travels in the head of a bundle around it.
    found->second.hashKey = keys_();
    // The new key has to be set by now, as `head` reads it. A repeated login replaces it, and an
    // attack that carries the former key gets no reply.
    return bundle(found->second, {reply});
}

std::optional<std::string> Campaign::attack(ByteReader& in) {
    Player* player = sender(in);
    const uint32_t stage = takeInt32(in);
    if (!player || in.failed()) return {};

    const std::string answer = command(Command::AttackAnswer) + head(*player);
    // Another stage gets a refusal as its answer and leaves `inBattle` as it was.
    if (stage != kSceneId) return answer + byte(kRefused);
    player->inBattle = true;
    const std::vector<uint8_t> input = battleInput(static_cast<int32_t>(player->id));
    return bundle(*player, {answer + byte(kAccepted),
                            command(Command::CombatReadiness) + head(*player) + counted({input.begin(), input.end()})});
}

std::optional<std::string> Campaign::endBattle(ByteReader& in) {
    constexpr size_t kLevelUpBytes = 21;
    Player* player = sender(in);
    in.take(1);  // How the battle finished.
    const std::string operations(in.take(in.takeCount()));
    const std::optional<Outcome> outcome = claimedOutcome(operations);
    // Needing `inBattle` makes one attack good for one report: a repeated end of battle is not
    // answered, recorded or rewarded again.
    if (!player || !player->inBattle || !outcome) return {};

    player->inBattle = false;
    reports_.push_back({a2u(player->name), operations});
    const int gold = outcome->stars * kGoldPerStar;
    const int experience = outcome->stars * kExperiencePerStar;
    const std::string none = int32(0);
    return command(Command::BattleOutcome) + head(*player) + int32(kSceneId) + byte(outcome->result) + int32(gold) +
           none + int32(experience) + none + none + int32(outcome->stars) + zeros(kLevelUpBytes) + none;
}

Campaign::Player* Campaign::sender(ByteReader& in) {
    takeText(in);  // The account.
    takeText(in);  // The name.
    const auto found = players_.find(takeInt32(in));
    const uint32_t hashKey = takeInt32(in);
    takeInt32(in);  // The server.
    // A player who has not logged in holds no key, and an empty optional equals no number, so even
    // a key of 0 does not match.
    return !in.failed() && found != players_.end() && found->second.hashKey == hashKey ? &found->second : nullptr;
}

std::string Campaign::head(const Player& player) {
    // Must keep the order in which `sender` reads: two texts and three integers, 108 bytes.
    return text(player.account) + text(player.name) + int32(player.id) + int32(player.hashKey.value_or(0)) +
           int32(kServerId);
}

std::string Campaign::bundle(const Player& player, const std::vector<std::string>& packets) {
    std::string content;
    for (const std::string& packet : packets) content += counted(packet);
    return command(Command::Bundle) + head(player) + counted(content);
}

}  // namespace sample
