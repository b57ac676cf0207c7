/*
 * Hands protocol bytes straight to sample::Campaign, without a network, and checks which requests
 * get an answer. An account is created, its id is used to log in, and the head from the login's
 * answer then identifies the player in every attack and report.
 */
#include <gtest/gtest.h>

#include "content/Battle.h"
#include "net/Wire.h"
#include "server/Campaign.h"

namespace {

using namespace wire;

TEST(StandInServer, TakesOneReportForEachAttackAndOnlyFromItsPlayer) {
    sample::Campaign campaign;
    const std::string account = text("guest", 48);
    const std::string name = text(kCheng, 48);
    const auto created = campaign.answer(command(0x012c) + text("", 48) + account + text("", 48) + text(name, 94));
    const std::string id = created.value().substr(created->size() - 4);
    const auto loggedIn = campaign.answer(command(0x0105) + text("", 42) + account + name + id + text("", 1));
    // An answer starts with a two-byte command, and the head of 108 bytes follows it.
    const std::string ownHead = loggedIn.value().substr(2, head().size());
    std::string forgedHead = ownHead;
    // Byte 100 is the lowest byte of the hash key, behind the 100 bytes of text, so the forged
    // head differs in a single bit.
    forgedHead[100] ^= 1;

    const auto attack = [&](const std::string& from) {
        return campaign.answer(packet(0x0704, i32(sample::kSceneId) + text("", 48), from)).has_value();
    };
    const auto report = [&](const std::string& from, const std::string& operations = "7_1_3_0_") {
        return campaign.answer(packet(0x0708, "\1" + i32(std::ssize(operations)) + operations, from)).has_value();
    };
    // The order matters: a report needs an attack before it, refused reports leave that attack
    // open, and the accepted one uses it up, so the same report fails the second time.
    EXPECT_FALSE(attack(forgedHead));
    EXPECT_FALSE(report(ownHead));
    EXPECT_TRUE(attack(ownHead));
    EXPECT_FALSE(report(forgedHead));
    EXPECT_FALSE(report(ownHead, ""));
    EXPECT_FALSE(report(ownHead, "7_0_0_0_")) << "the battle is not over";
    EXPECT_TRUE(report(ownHead));
    EXPECT_FALSE(report(ownHead));

    ASSERT_EQ(campaign.reports().size(), 1U);
    // The name was sent in GBK and is kept as UTF-8.
    EXPECT_EQ(campaign.reports()[0].playerName, "誠");
    EXPECT_FALSE(campaign.answer(""));
    EXPECT_FALSE(campaign.answer(packet(0x0214)));
}

}  // namespace
