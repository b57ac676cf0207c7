#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace engine {
class ScriptFunction;
}

/// The values of the current login that scripts and native code share, the sound switch, and the script function that
/// hears of background and foreground. Main thread only.
class LuaCppGlobal {
public:
    static LuaCppGlobal* getInstance();

    std::string getAccount() const { return account_; }
    void setAccount(std::string account) { account_ = std::move(account); }

    /// UTF-8, as the script set it.
    std::string getPlayerName() const { return playerName_; }
    void setPlayerName(std::string name) { playerName_ = std::move(name); }

    /// The player's unique id; 0 until it is set.
    uint32_t getOnlyId() const { return onlyId_; }
    void setOnlyId(uint32_t id) { onlyId_ = id; }

    /// The login's credential; -1 until it is set. It must never reach the log or a file.
    int32_t getHashKey() const { return hashKey_; }
    void setHashKey(int32_t key) { hashKey_ = key; }

    int32_t getServerId() const;
    /// An id outside the usual range is logged, and stored all the same.
    void setServerId(int32_t id);

    bool getSoundSwitch() const { return soundSwitch_; }
    /// Outlasts the process.
    void setSoundSwitch(bool on);

    int getTargetPlatform() const { return kPlatformCode; }

    /// Takes over the reference of a script function, in place of the previous one.
    void registerLuaScriptHandler(int reference);
    void unregisterLuaScriptHandler();
    void notifyEnterBackground() const;
    void notifyEnterForeground() const;

private:
    static constexpr int kPlatformCode = 2;

    LuaCppGlobal();
    ~LuaCppGlobal();

    std::string account_;
    std::string playerName_;
    uint32_t onlyId_ = 0;
    int32_t hashKey_ = -1;
    int32_t serverId_ = 0;
    bool soundSwitch_;
    std::unique_ptr<engine::ScriptFunction> handler_;  ///< Never null; a pointer keeps scripts out of this header.
};
