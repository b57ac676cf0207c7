/*
 * Turns a request given as JSON text into the bytes of its message. A caller picks a row by number
 * with findRequest and calls encode on it, which creates the row's message class, fills it from
 * the text and serializes it. The row also decides whether the message is logged before or after
 * serializing, and may bring its own line for a failed parse. The row numbers are what callers
 * pass in, so a new request goes at the end with the next number; moving one would change what its
 * number means.
 */
#include "message/RequestTable.h"

#include <algorithm>

#include "message/AllMessages.h"

namespace {

// clang-format off
#define CLASS(Class) #Class, createMessage<Class>
// clang-format on

constexpr RequestRow kRequests[] = {
    {0, CLASS(stUserLogin), Dump::None, "json反序列化错误..."},
    {1, CLASS(SLoginNewly), Dump::None, "json反序列化错误..."},
    {2, CLASS(SWebAppReady), Dump::None, "json反序列化错误..."},
    {3, CLASS(RAllItemsInfo), Dump::None, " RAllItemsInfojson  -  Deserialization ERROR..."},
    {4, CLASS(RSFormationInfo)},
    {5, CLASS(RSWhisperInfo)},
    {6, CLASS(RSOffDataVO)},
    {7, CLASS(SAwardRequestVO)},
    {8, CLASS(RFriendNumVO)},
    {9, CLASS(SRGetMailNumVO)},
    {10, CLASS(SOpenFightingChapterList)},
    {11, CLASS(SAdvance)},
    {12, CLASS(SReinforcementsListInfo)},
    {13, CLASS(RSChooseReinforcement)},
    {14, CLASS(SGetArmyInfo)},
    {15, CLASS(RMopUpTimesData), Dump::None, " RMopUpTimesData  -  Deserialization ERROR..."},
    {16, CLASS(SBattleEndVO)},
    {17, CLASS(ChatMessage)},
    {18, CLASS(SGeneralStrengthen), Dump::After},
    {19, CLASS(SGetFriendListVO)},
    {20, CLASS(SRGoodSynthetic), Dump::After},
    {21, CLASS(SRJinJie), Dump::After},
    {22, CLASS(SRSummon), Dump::After},
    {23, CLASS(SRUpSkill), Dump::After},
    {24, CLASS(SRSkillPointChange), Dump::After},
    {25, CLASS(SRBuySkillPoint), Dump::After},
    {26, CLASS(SActionPower), Dump::After},
    {27, CLASS(RSgetActionPower), Dump::After},
    {28, CLASS(SApplicationMobilityValues), Dump::After},
    {29, CLASS(RSLevelInfo), Dump::After},
    {30, CLASS(SRBattleGetStarBags), Dump::After},
    {31, CLASS(SMoneyTree), Dump::After},
    {32, CLASS(RSGetMoneyTree), Dump::After},
    {33, CLASS(SCreateCharacterVO), Dump::After},
    {34, CLASS(SMopUpData), Dump::After},
    {35, CLASS(RRecommendFriendListVO), Dump::After},
    {36, CLASS(RSearchFriendListVO), Dump::After},
    {37, CLASS(SAddFriendVO), Dump::After},
    {38, CLASS(SDelFriendVO), Dump::After},
    {39, CLASS(RSFightFormation), Dump::After},
    {40, CLASS(SUpLevel), Dump::After},
    {41, CLASS(SMilitaryOfficeInfo), Dump::After},
    {42, CLASS(RsMilitaryOfficeRecruit), Dump::After},
    {43, CLASS(SGetMailListVO), Dump::After, "ESGetMailListVO json  -  Deserialization ERROR..."},
    {44, CLASS(SGetAwardVO), Dump::After},
    {45, CLASS(SReadMailVO), Dump::After},
    {46, CLASS(SGetMailItemVO), Dump::After, "ESGetMailItemVO json  -  Deserialization ERROR..."},
    {47, CLASS(SDelMailVO), Dump::After, "ESDelMailVO json  -  Deserialization ERROR..."},
    {48, CLASS(SGiveSPVO), Dump::After},
    {49, CLASS(RAllFriendGiveIDListVO), Dump::After},
    {50, CLASS(RSGetOneSPVO), Dump::After},
    {51, CLASS(RSSellItems)},
    {52, CLASS(SArmyBuild), Dump::After},
    {53, CLASS(RequestOpenStore), Dump::After},
    {54, CLASS(RSActionFgihtIDTime), Dump::After},
    {55, CLASS(SGRefreshStore), Dump::After},
    {56, CLASS(SGBuySTHFromStore), Dump::After},
    {57, CLASS(SGetSeverTime), Dump::After},
    {58, CLASS(SGetSignInEnter), Dump::After},
    {59, CLASS(SGetSignInEveryday), Dump::After},
    {60, CLASS(RSGuideQuest), Dump::After},
    {61, CLASS(RCheckVip), Dump::After},
    {62, CLASS(rsChangeName), Dump::After},
    {63, CLASS(stSetAreanFightTeamInfo), Dump::After},
    {64, CLASS(rsChangeHead), Dump::After},
    {65, CLASS(stLoadAreanPanel), Dump::After, "ESstLoadAreanPanel json  -  Deserialization ERROR..."},
    {66, CLASS(stUpdataAreanChallengeInfo), Dump::After,
     "ESstUpdataAreanChallengeInfo json  -  Deserialization ERROR..."},
    {67, CLASS(stLoadAreanChallengeInfoPanel), Dump::After},
    {68, CLASS(stAreanGetRankInfo), Dump::After, "ESstAreanGetRankInfo json  -  Deserialization ERROR..."},
    {69, CLASS(stAreanStartChallengeInfo), Dump::After,
     "ESstAreanStartChallengeInfo json  -  Deserialization ERROR..."},
    {70, CLASS(RSFightResetEliteCount), Dump::After},
    {71, CLASS(stAreanGetRankAward)},
    {72, CLASS(stAreanAddChallengeNum), Dump::None, "ESstAreanAddChallengeNum json  -  Deserialization ERROR..."},
    {73, CLASS(stAreanCleanRankCD)},
    {74, CLASS(stGetFightPlayerBackInfoFromClientVO), Dump::None,
     "ESstGetFightPlayerBackInfoFromClientVO json  -  Deserialization ERROR..."},
    {75, CLASS(RSTodayFightResetTG), Dump::After},
    {76, CLASS(stLoadWeaponUILog), Dump::None, "ESstLoadWeaponUI json  -  Deserialization ERROR..."},
    {77, CLASS(reqProduceWeapon), Dump::None, "ESreqProduceWeapon json  -  Deserialization ERROR..."},
    {78, CLASS(reqCancelProduceWeapon), Dump::None, "ESreqCancelProduceWeapon json  -  Deserialization ERROR..."},
    {79, CLASS(reqProduceWeaponExpedite)},
    {80, CLASS(reqOpenProducQueue)},
    {81, CLASS(loadWeaponPillageUI)},
    {82, CLASS(weaponBeganPillage)},
    {83, CLASS(weaponVideoReplay)},
    {84, CLASS(loadMakingWeapon)},
    {85, CLASS(stGetFarWarsInfo)},
    {86, CLASS(stFarUserInfo)},
    {87, CLASS(stFarFightcfg)},
    {88, CLASS(stFarStartFight)},
    {89, CLASS(stFarGetRewards)},
    {90, CLASS(stFarReset)},
    {91, CLASS(StAreanLookChallengePlayerInfo), Dump::None,
     "stAreanLookChallengePlayerInfo json  -  Deserialization ERROR..."},
    {92, CLASS(RSBuyGoldNum), Dump::After},
    {93, CLASS(fightPVPPointRet), Dump::After},
    {94, CLASS(weaponFightBack)},
    {95, CLASS(SConversionCode)},
    {96, CLASS(SMilitaryGetHeroRecord)},
    {97, CLASS(RMilitaryRecordHeroBack)},
    {98, CLASS(RCnoticeinfo)},
    {99, CLASS(SGetWonderfulActivity)},
    {100, CLASS(SRDoneWonderfulActivity), Dump::Before},
    {101, CLASS(SRDeviceInfo), Dump::Before},
    {102, CLASS(queryWeaponChangeTimes)},
    {103, CLASS(weaponChangeList)},
};

#undef CLASS

// Subtracting the start of the array from a row's address gives its position, so the row numbered
// 62 must be the one at position 62. A gap, a duplicate or a row out of order stops the build,
// which is what lets findRequest use the number directly as a subscript. The lambda must take the
// row by reference: a copy would have an address outside the table.
static_assert(std::ranges::all_of(kRequests, [](const RequestRow& row) { return row.index == &row - kRequests; }),
              "A request's index is its place in the table");

}  // namespace

// Covers the constant table itself and not a copy, so the span stays valid for the whole run.
std::span<const RequestRow> requestTable() {
    return kRequests;
}

// Gives null for a number outside the table, so callers must test the result before calling
// encode. The last row is 103: findRequest(103) finds weaponChangeList, while 104 and -1 give
// null. std::ssize is signed, which keeps the comparison with an int free of conversion to
// unsigned.
const RequestRow* findRequest(int index) {
    return index >= 0 && index < std::ssize(kRequests) ? &kRequests[index] : nullptr;
}

// An empty optional means that the text could not be read into the message. That is different from
// a buffer without bytes, so test the optional itself and not the size.
std::optional<ByteBuffer> RequestRow::encode(std::string_view json) const {
    // A new message is created for every call, so no values are left over from an earlier request.
    // The unique_ptr frees it on both ways out.
    const std::unique_ptr<stCmdBase> request = create();
    if (!request->DeSerialize(json)) {
        // The row's own line replaces the general one completely. It is passed as an argument to
        // "%s" and not as the format, so a percent sign in it would be printed as it stands.
        if (failureLine) {
            LOG_ERROR("%s", failureLine);
        } else {
            // For a row of class ChatMessage without its own line this logs "ChatMessage json  -
            // Deserialization ERROR...".
            LOG_ERROR("%s json  -  Deserialization ERROR...", className);
        }
        // Leaves before toBuffer, so a message that was filled only in part is never turned into
        // bytes.
        return std::nullopt;
    }

    // Shows the message as it was read from the text, before serializing had a chance to touch it.
    if (dump == Dump::Before) request->toString();
    // toBuffer is not const, so it may change the message; this is why the side on which the dump
    // stands matters. The bytes are kept in a local so that the second dump can still run before
    // they are returned.
    ByteBuffer bytes = request->toBuffer();
    // Shows the message as toBuffer left it. The dump goes to the log and has no effect on bytes,
    // which is already complete.
    if (dump == Dump::After) request->toString();
    return bytes;
}
