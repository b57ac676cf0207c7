#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "fight/base/FightSingleton.h"
#include "fight/base/FightTypes.h"
#include "fight/driver/FightInput.h"
#include "fight/driver/FightResults.h"
#include "fight/driver/GeneralRoster.h"
#include "fight/record/FightRecord.h"
#include "fight/record/RecordText.h"

class CGeneralObj;
class CSupFightMap;
struct stOtherOrvaneFightSceneUse;

/// The bookkeeping of one side. The cells are map indexes.
struct stBothSidesFightData {
    int32_t nStrongholdCount = 0;
    int32_t nSidePosCell = 0;
    int32_t nEnemyCityCell = 0;
    int32_t nCityCell = 0;
    int32_t nLostTroops = 0;
    bool bAutoSkill = false;
    bool bSkillUsed = false;  ///< A main skill of the side was released in this frame.
};

/// A general that gets its place once the buildings stand.
struct stWaitAllocation {
    int32_t nLineID = 0;
    CGeneralObj* pGeneral = nullptr;
};

/// Runs a field battle, one frame per call. Input bytes and orders go in; record text (through CFightLog) and results
/// come out. It reads no clock and no random source: the server fights the same battle again and must agree.
///
/// The game uses the one instance of `getMe()`. Load the tables (CNewFightDataManage) and the map first.
class CSupFightManager : public FightSingleton<CSupFightManager> {
public:
    CSupFightManager();
    ~CSupFightManager();

    // Maps

    /// Reads and registers a ".svrmap" file, unless its id is registered already. False when the bytes end early.
    bool ReadLoadFightMapData(int32_t mapID, std::span<const uint8_t> bytes);
    bool MapHashAddValue(std::unique_ptr<CSupFightMap> map);
    CSupFightMap* MapHashFindByID(int32_t mapID) const;

    // A live battle

    /// Runs one frame and leaves its text in CFightLog. The first call of a battle passes `reset`; only that call
    /// reads `input`.
    void FightDataPrepare(std::span<const uint8_t> input, bool reset);
    bool CheckFightIsOver() const { return bFightOver; }
    /// Takes the units of a battle that its scene gave up, as the battle's own end does; the orders stay.
    void EndUnfinishedFight() { ClearGeneralObj(false); }
    FightType GetFightType() const { return nFightType; }

    /// The results so far; they stay until the next reset.
    const stClientGetHarmData& GetFightHarmData() const { return stResult.stHarm; }

    // The player's orders. An order is recorded for a frame that is still to come.

    OperateResult UseSkillOperate(int32_t playerID, int32_t generalID, int32_t frame, int32_t skillID);
    OperateResult AllArmyHitOutOperate(int32_t playerID, int32_t frame);
    void SetAutoUseSkill(int32_t playerID, bool on);
    OperateResult CheckCanUseSkill(int side, int32_t generalID);
    bool ClientCheckCanUseSkill(int32_t generalID);

    /// Whom a general's main skill would reach now, with the effects to show: "3:301,302;5:301;".
    std::string GetMonsterSkillBuffID(int32_t generalID);

    /// What the server needs to check the battle: check value, result, stars and orders. Empty for an unknown player.
    std::string GetFightOperateData(int32_t playerID) const;

    /// Carries out the recorded switch of automatic skill use that falls on this frame.
    void CheckAutoUseSkill(int32_t playerID, int32_t frame);

    /// Carries out the recorded charge that falls on this frame.
    void AllArmyHitOut(int32_t frame);

    // Verification, as the server does it

    /// Parses battle input bytes and, when they are complete, registers them for their player. The fight type and the
    /// check frame go to the manager.
    bool ReadFightDataInit(std::span<const uint8_t> bytes, stSendFightDataMsg& input);

    /// Registers an input, with its orders, for a player.
    void FightDataFillManage(const stSendFightDataMsg& input, int32_t playerID);

    /// Fights a whole battle of type `result.nFightType`, with the orders registered for the input's player. When the
    /// check values agree at the check frame, it stops there and takes the client's word for the outcome.
    void SysFightDataPrepare(const stSendFightDataMsg& input, stReturnData& result, const stIputCheckParame& check);

    // For the units

    /// `side` is 0 or 1.
    const GeneralRoster& generals(int side) const { return side == kPlayerSide ? mapGenerals0 : mapGenerals1; }
    stBothSidesFightData& sideData(int side) { return arrSideData[side]; }
    int32_t currentFrame() const { return nCurFrame; }
    bool isRecording() const { return bRecordOn; }
    /// The player's skill orders for this frame.
    const std::vector<stOperatManage>& dueSkillOrders() const { return dueSkillOrders_; }

    /// How many units the battle began with.
    size_t unitCount() const { return units_.size(); }
    const CGeneralObj& unitAt(size_t index) const { return *units_[index]; }

    /// Any other side than 0 or 1 looks in both, the player's first.
    CGeneralObj* FindGeneralByID(int32_t id, int side) const {
        if (side == kPlayerSide || side == kEnemySide) return generals(side).find(id);
        CGeneralObj* unit = mapGenerals0.find(id);
        return unit ? unit : mapGenerals1.find(id);
    }

    CGeneralObj* FindGeneralByCellIndex(Points cell, int side) const;
    CGeneralObj* FindGeneralByType(int side, uint8_t armsType) const;

    /// Lists a unit on its side; false when its id is taken there.
    bool enlist(CGeneralObj& unit);
    /// Takes a unit off its side's list; false when it is not on it.
    bool discharge(const CGeneralObj& unit);
    /// To be called when a unit has entered another cell.
    void noteMove(CGeneralObj& unit);

    void waitAsGuard(int32_t line, CGeneralObj& general) { listGuardWait.push_back({line, &general}); }
    void waitAsRescuer(int32_t line, CGeneralObj& general) { listRescueWait.push_back({line, &general}); }

    /// Records a main skill that was used automatically, so that a replay repeats it.
    void AutoSkillOperate(int32_t generalID, int32_t skillID);
    /// Whether the player's side uses its main skills by itself only once the player switches that on. A replay then
    /// keeps that switch off and learns of those skills from the orders alone.
    bool playerSwitchesAutoSkill() const;

    /// Whether one more induced skill or cast on death may start in this turn.
    bool allowChainedSkill();

private:
    enum class CheckValueOf { System, Client };

    /// Where a battle stands; all 0 between battles.
    struct Progress {
        int32_t frame = 0;
        int32_t frameLimit = 0;
        int32_t sceneID = 0;
    };

    // The frame
    void startBattle(const stSendFightDataMsg& input, stReturnData& results, stOutFightDataToGS& output);
    /// A live step passes its record, whose list of units heads the text of the first frame.
    void runFrame(CheckValueOf check, stReturnData& results, FightResult& result, stFightDataMsg& frame,
                  const stOutFightDataToGS* live);
    void runTurns(int side);
    static int32_t GetMaxFrameNum(int32_t sceneID);
    static bool CheckTimeIsOver(int32_t frame, int32_t limit) { return frame >= limit; }
    FightResult CheckIsWin() const;
    int32_t CalculateFigthStartLvl(FightResult result);
    void ClearGeneralObj(bool full);
    void clearBookkeeping();

    // Set-up
    void InitGeneralData(const stSendFightDataMsg& input, stReturnData& results);
    CGeneralObj& addUnit(int side, int32_t id, CSupFightMap& map);
    void SpecialInitGeneralData(const stSendFightDataMsg& input, CSupFightMap& map,
                                const stOtherOrvaneFightSceneUse& scene, std::array<int32_t, kSideCount>& lastID);
    void GetBothCityPoint(CSupFightMap& map);
    void FarWarsAllocationMoveLine();
    void InitGuardMonsterMoveLine(const CSupFightMap& map);
    void InitRescueStrongholdMoveLine();
    void SetAutoUseSkillByFightType(FightType type);

    // Orders and check values
    void GetPlayerOperateInfo(int32_t playerID);
    void collectDueSkillOrders();
    void PrognosisAddMonsterBuffID(int32_t targetID, int32_t value);
    void GetFightCheckDataValue(CheckValueOf which);
    void SysFightCheckDataInit(const stIputCheckParame& check);
    void FightCheckDataValueIsOk(FightResult& result, stReturnData& results);

    // The record
    void FightStartFactionInit(stOutFightDataToGS& output) const;
    void recordFrame(stFightDataMsg& frame, stReturnData& results, const stOutFightDataToGS* live);
    void ALLFillGeneralFightData(stFightDataMsg& frame, stReturnData& results, bool withState,
                                 LiveRecordText* liveText);
    void FillGeneralFightData(stFightDataMsg& frame, CGeneralObj& unit, LiveRecordText* liveText) const;
    static void PrintFightData(const stOutFightDataToGS& output, int32_t sceneID, int32_t playerID, bool write);

    std::map<int32_t, std::unique_ptr<CSupFightMap>> mapFightMaps;
    std::map<int32_t, stSendFightDataMsg> mapPlayerInput;
    std::map<int32_t, std::vector<int32_t>> mapPreviewTargets;

    /// A unit that leaves its side's list stays here until the battle ends, so no pointer to it can dangle.
    std::vector<std::unique_ptr<CGeneralObj>> units_;
    GeneralRoster mapGenerals0;
    GeneralRoster mapGenerals1;
    std::vector<stWaitAllocation> listGuardWait;
    std::vector<stWaitAllocation> listRescueWait;

    /// The record of the last live step. Its frame lists no units: their lines go straight into the step's text.
    stOutFightDataToGS liveOutput_;
    LiveRecordText liveText_;       ///< The text of the last live step.
    stSendFightDataMsg stCurInput;  ///< Its orders are the player's as they stood when the frame began.
    std::vector<stOperatManage> dueSkillOrders_;
    std::array<stBothSidesFightData, kSideCount> arrSideData{};
    Progress progress_;
    int32_t nCurFrame = 0;
    int32_t nPlayerID = 0;
    FightType nFightType = FightType::PlayerVersusPlayer;
    int32_t chainedSkills_ = 0;

    int32_t nCheckFrame = 0;
    FightResult nResult = FightResult::None;
    int32_t nStars = 0;
    int32_t nClientCheckValue = 0;
    int32_t nSysCheckValue = 0;
    bool bFightOver = false;
    stReturnData stResult;
    bool bRecordOn = true;
};
