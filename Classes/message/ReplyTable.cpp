/*
 * Maps a command from the server to the class that can hold its message. The rows form a constant
 * table sorted by command, which a compile-time check guards and findReply relies on for its
 * binary search. A caller gets back a row with the class name and a factory, and creates the
 * message from that. Nothing here changes at run time, so lookups share no mutable state.
 */
#include "message/ReplyTable.h"

#include <algorithm>
#include <functional>

#include "message/AllMessages.h"

namespace {

// clang-format off
#define REPLY(Class) {Class::kCommand, #Class, createMessage<Class>}

// REPLY takes the command from the class itself, so the table cannot disagree with the class about
// it. A new reply goes where its command belongs, not at the end: RCheckNeedReName (0x02, 0x65)
// stands between rsChangeName (0x64) and RCheckVip (0x66). Classes that travel both ways, such as
// ChatMessage, also have a row in the request table.
constexpr ReplyRow kReplies[] = {
    REPLY(UserAuthDecoder),
    REPLY(RLoginNewly),
    REPLY(RCreateCharacterVO),

    REPLY(RGetSeverTime),
    REPLY(CretGetRedDotRemindRet),
    REPLY(RExperienceUpdate),
    REPLY(ChatMessage),
    REPLY(RGetCurrency),
    REPLY(RReinforcementPointsVO),
    REPLY(RVigorUpdate),
    REPLY(RserverVersion),
    REPLY(SActionPower),
    REPLY(RSgetActionPower),
    REPLY(stGetSvrProblemRet),
    REPLY(rsChangeName),
    REPLY(RCheckNeedReName),
    REPLY(RCheckVip),
    REPLY(RSBuyGoldNum),
    REPLY(rsChangeHead),
    REPLY(rPlayHead),
    REPLY(rsChangeNameNeedMoney),
    REPLY(prestigePointRet),
    REPLY(fightPVPPointRet),
    REPLY(getOpenTime),

    REPLY(RDeleteItems),
    REPLY(RUpdateAddsItems),
    REPLY(RAllItemsInfo),
    REPLY(RSSellItems),
    REPLY(RGeneralStrengthen),
    REPLY(RUpLevel),
    REPLY(RSFormationInfo),
    REPLY(SRGoodSynthetic),
    REPLY(SRJinJie),
    REPLY(SRSummon),
    REPLY(SRUpSkill),
    REPLY(SRSkillPointChange),
    REPLY(SRBuySkillPoint),
    REPLY(RRewardListInfo),
    REPLY(SRDeviceInfo),
    REPLY(RCommonErrorMessages),

    REPLY(GetStoreData),
    REPLY(SGRefreshStore),
    REPLY(SGBuySTHFromStore),
    REPLY(SMoneyTree),
    REPLY(RSGetMoneyTree),

    REPLY(RFightingChapterList),
    REPLY(RSLevelInfo),
    REPLY(RBattleDetailedInfo),
    REPLY(SRBattleEndInfoVO),
    REPLY(RCombatReadinessData),
    REPLY(RMopUpTimesData),
    REPLY(RMopUpData),
    REPLY(RSActionFgihtIDTime),
    REPLY(SRBattleGetStarBags),
    REPLY(SRChapterGetAllStarBags),
    REPLY(RSFightFormation),
    REPLY(RSFightResetEliteCount),
    REPLY(RSTodayFightResetTG),

    REPLY(RGetAllMailVO),
    REPLY(RGetWriteMailVO),
    REPLY(SGetMailItemVO),
    REPLY(SDelMailVO),
    REPLY(RGetMailInfoVO),
    REPLY(SRGetMailNumVO),
    REPLY(RSWhisperInfo),
    REPLY(RSOffDataVO),

    REPLY(RSGuideQuest),
    REPLY(RActivitiesListInfo),
    REPLY(RAwardQuestVO),
    REPLY(SGetAwardVO),
    REPLY(RNoticeVO),
    REPLY(SGetSignInEnter),
    REPLY(SGetSignInEveryday),
    REPLY(RConversionCode),

    REPLY(RGetFriendListVO),
    REPLY(SAddFriendVO),
    REPLY(SDelFriendVO),
    REPLY(RDelFriendVO),
    REPLY(RFriendNumVO),
    REPLY(RAllFriendGiveIDListVO),
    REPLY(RAllFriendGiveNameListVO),
    REPLY(RGiveSpChangeListVO),
    REPLY(SGiveSPVO),
    REPLY(RSGetOneSPVO),
    REPLY(RChangeSPVO),
    REPLY(RAllFriendHaveGivenVO),
    REPLY(RSearchFriendListVO),
    REPLY(RRecommendFriendListVO),

    REPLY(RGetArmyInfo),
    REPLY(RArmyBuild),

    REPLY(RMilitaryOfficeInfo),
    REPLY(RsMilitaryOfficeRecruit),
    REPLY(SMilitaryGetHeroRecord),
    REPLY(RMilitaryRecordHeroBack),

    REPLY(RReinforcementsListInfo),
    REPLY(RSChooseReinforcement),

    REPLY(stLoadAreanPanelRet),
    REPLY(stAreanChallengeInfoPanelRet),
    REPLY(stAreanAddChallengeNumRetVO),
    REPLY(RStAreanLookChallengePlayerInfoRet),
    REPLY(stAreanStartChallengeInfoRet),
    REPLY(stAreanGetRankAwardRet),
    REPLY(stAreanGetRankInfoRet),
    REPLY(stAreanCleanRankCDRet),
    REPLY(stSetAreanFightTeamInfoRet),
    REPLY(stUpdataAreanChallengeInfoRet),
    REPLY(stGetFightPlayerBackInfoFromSvrRetVO),

    REPLY(stLoadWeaponUILogRet),
    REPLY(produceWeaponRet),
    REPLY(cancelProduceWeaponRet),
    REPLY(produceWeaponExpediteRet),
    REPLY(openProducQueueRet),
    REPLY(loadWeaponPillageUIRet),
    REPLY(weaponBeganPillageRet),
    REPLY(weaponVideoReplayRet),
    REPLY(loadMakingWeaponRet),
    REPLY(weaponFightBackRet),
    REPLY(queryWeaponChangeTimesRet),
    REPLY(weaponChangeListRet),

    REPLY(stFarWarsRT),
    REPLY(stFarUserInfoRT),
    REPLY(stFarFightcfgRT),
    REPLY(stFarFightRT),
    REPLY(stFarGetRewardsRT),

    REPLY(RCnoticeinfo),
    REPLY(RBigWonderfulActivity),
    REPLY(RSubWonderfulActivity),
    REPLY(ROneWholeWonderfulActivity),
    REPLY(SRDoneWonderfulActivity),
};

#undef REPLY
// clang-format on

constexpr int commandValue(const ReplyRow& row) {
    // The sort check and the search both use this key, so they agree on the order. It is constexpr
    // because the check below runs in the compiler.
    return row.command.value();
}

// Looks for a neighbouring pair whose left command is greater than or equal to the right one, and
// finding none yields the end. Using greater_equal instead of greater also rejects duplicates:
// 0x64 followed by 0x64 stops the build. As every neighbour rises, the whole table does.
static_assert(std::ranges::adjacent_find(kReplies, std::greater_equal(), commandValue) == std::end(kReplies),
              "The replies stand in ascending order of their commands, each command once");

}  // namespace

// The span points at the constant table, which lives as long as the program, so callers may keep
// it.
std::span<const ReplyRow> replyTable() {
    return kReplies;
}

const ReplyRow* findReply(Command command) {
    // Finds the first row whose command is not less than the one sought. That may be the end of
    // the table or a row with a higher command, so the result is not yet a match.
    const ReplyRow* row = std::ranges::lower_bound(kReplies, command.value(), {}, commandValue);
    // The end test must come first, since the end must not be dereferenced. For 0x09, 0x1d, which
    // is a request and has no row here, the search stops at RAwardQuestVO (0x1e); the commands
    // differ and the result is null.
    return row != std::end(kReplies) && row->command == command ? row : nullptr;
}
