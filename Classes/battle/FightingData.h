#pragma once

#include <map>
#include <memory>
#include <span>
#include <string_view>

#include "battlebase/BattleRecords.h"

class ReplayRecord;
class TiXmlElement;

/// The battle layer's only source of frames: it steps the simulation and reads its record text, or reads a replay.
class FightingData {
public:
    static constexpr int32_t kReplayFrameCount = 1000;

    FightingData();
    ~FightingData();

    /// Replays the file, if there is a path; else fights the battle of `fightInput`, which is copied.
    void initData(const char* replayPath, std::span<const uint8_t> fightInput);
    /// Replays a record that is in memory. A text that does not parse gives frames without teams.
    void initReplay(std::string recordText);
    /// Hands the map file to the simulation, before the first load.
    void mapLoaded(int32_t mapId, std::span<const uint8_t> mapBytes) const;
    /// Troops load their own animations.
    void initSoldierAnim() {}

    /// Moves on to the next frame.
    void loadData();
    /// Takes the two texts of one step of the simulation as the next frame.
    void readLiveStep(std::string frameText, std::string_view effectText);
    bool isOver() const;
    /// A live battle that the player leaves before its end ends in the simulation too, which would otherwise keep its
    /// generals for the next battle layer: a replay would ask them whether its teams' skills are ready.
    void abandon() const;

    const std::vector<ArmyInfo>& getArmiesInfo() const { return m_Armies; }
    const BattleFrame& getBattleFrame() const { return _ItemBattleFrame; }
    const SkillBuffFrame& getSkillBuffFrame() const { return m_SkillBuffFrame; }
    /// The defaults when there is no such army.
    ArmyInfo getArmyInfo(int32_t id) const;
    /// The reach of the team's skill in the current frame; -1 when the team is not in it.
    float getRangeSize(int32_t teamId) const;

    int32_t m_AllFrameNumber = 0;
    float m_FrameTime = 0;
    int32_t m_MapId = 0;

private:
    void loadReplayFrame();
    void stepSimulation();
    void beginFrame();
    void finishFrame(std::string_view effectText);

    void initItems(const TiXmlElement* first);
    void initItem(const TiXmlElement& element);
    void readBattleAttributes(const TiXmlElement& battle);
    void readArmy(const TiXmlElement& element);
    void readFrame(const TiXmlElement& element);
    void readTeam(const TiXmlElement& element);

    void initTeamIdPalyerIdType();
    void initBattleData();
    void initSkillBuffData(std::string_view text);

    std::vector<uint8_t> m_FightInput;
    std::unique_ptr<ReplayRecord> m_Record;
    bool m_IsReplay = false;
    int32_t m_LoadCount = 0;  ///< Stays 0 in a live battle.
    bool m_IsFirstStep = true;

    std::vector<ArmyInfo> m_Armies;
    BattleFrame _ItemBattleFrame;
    SkillBuffFrame m_SkillBuffFrame;

    // What the end of a replay is judged by. Both maps hold the same team ids.
    std::map<int32_t, int32_t> m_TeamPlayer;
    std::map<int32_t, int32_t> m_TeamKind;
    bool m_OverByFrames = false;
    bool m_Side1NoTroops = false;  ///< This and the next: no field troop stands in this frame.
    bool m_Side2NoTroops = false;
    bool m_Side1KeyLost = false;  ///< This and the next: the main city has fallen, now or earlier.
    bool m_Side2KeyLost = false;
};
