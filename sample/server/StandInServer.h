#pragma once

#include <memory>
#include <string>
#include <vector>

#include "server/Campaign.h"

namespace sample {

/// Stands in for the game server (POST "game") and the update server (GET "update/..."), on the loopback address.
class StandInServer {
public:
    static constexpr const char* kHost = "127.0.0.1";

    StandInServer();
    StandInServer(const StandInServer&) = delete;
    StandInServer& operator=(const StandInServer&) = delete;
    ~StandInServer();

    /// Listens on a free port; after a `stop`, on the same one and with the same players. False when it cannot.
    [[nodiscard]] bool start();
    void stop();

    /// Ends in "/". Known from the first `start` on.
    std::string url() const;
    std::vector<BattleReport> reports() const;

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace sample
