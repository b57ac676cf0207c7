/*
 * Takes a battle from its map number to its first shown frame. The map file names a picture, whose
 * preview goes to the listener while a MapDataTexture job prepares the full one; a timer polls
 * that job, and when it is done the pictures are put up, the fight data is set up and the troops
 * are built. Finished downloads join the same chain at the step that fits them. When the map or
 * its picture fails, failLoading tells the listener after a delay.
 */
#include "anim/Phalanx.h"
#include "battle/FightingLayer.h"
#include "config/WallConfig.h"
#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "fight/tables/CNewFightDataManage.h"
#include "tools/ToolsForLua.h"

using engine::Point;
using engine::Ref;

namespace {

constexpr char kPollTimer[] = "runGetTexture";
constexpr float kPollSeconds = 0.5F;
constexpr float kFailureDelay = 3;
constexpr int kOverlayTag = 30001;
constexpr int32_t kMaxEnergy = 1000;
// Marks an entry of the frame that holds no team; initArmy drops these.
constexpr int32_t kNoTeam = -1;
constexpr int32_t kFirstTeam = 1;

void loadFightTablesOnce() {
    static bool loaded = false;
    // The flag is set before reading, so a table that fails is logged once and not tried again in
    // this run of the program.
    if (std::exchange(loaded, true)) return;
    for (const std::string_view name : CNewFightDataManage::kTableNames) {
        const std::string path = "sdata/" + std::string(name) + ".SvrFile";
        // An absent file becomes empty input and goes through the same check as one that is cut
        // short.
        const std::string file = ToolsForLua::getDataFromResources(path).value_or("");
        if (!CNewFightDataManage::ReadLoadData(name, std::vector<uint8_t>(file.begin(), file.end()))) {
            LOG_ERROR("the fight table %s is missing or cut short", path.c_str());
        }
    }
}

std::string withExtension(const std::string& name, const char* extension) {
    // Cuts at the first dot: "a.b.png" becomes "a.jpg". A name without a dot is kept whole and
    // gets the extension added.
    return name.substr(0, name.find('.')) + extension;
}

engine::Sprite* makeBackdrop(engine::Image image) {
    auto* sprite = engine::Sprite::createWithTexture(engine::Texture::create(std::move(image)));
    // Anchored at the lower left, so that a camera offset of zero puts this corner in the corner
    // of the window.
    sprite->setAnchorPoint({0, 0});
    return sprite;
}

}  // namespace

void FightingLayer::initMapData() {
    analyzeMapData(engine::format("map/%d.svrmap", m_mapId));
}

void FightingLayer::analyzeMapData(const std::string& path) {
    auto map = std::make_unique<MapData>();
    const bool isWhole = map->initWithFile(path);
    // The previous map is replaced only by one that was read whole.
    if (isWhole) m_map = std::move(map);
    // The order of the tests matters: after a failed read m_map may still be null, and the second
    // test is then skipped.
    if (!isWhole || m_map->getPictureName().empty()) {
        LOG_ERROR("the battle map %s is missing, cut short or names no picture", path.c_str());
        failLoading();
        return;
    }
    initMapPic(m_map->getPictureName());
}

void FightingLayer::initMapPic(const std::string& pictureName) {
    initPreMapPic(pictureName);
}

void FightingLayer::initPreMapPic(const std::string& pictureName) {
    setPreviewMap(withExtension(pictureName, ".png"));
}

void FightingLayer::setPreviewMap(const std::string& previewName) {
    // The listener may drop the layer during the call, and initBattleMap reads m_isRemoved right
    // after it.
    const Ref<FightingLayer> keepAlive(this);
    tell(&FightingListener::setPreviewMap, previewName);
    initBattleMap(withExtension(previewName, ".jpg"));
}

void FightingLayer::initBattleMap(const std::string& pictureName) {
    if (m_isRemoved) return;
    // One picture is loaded for a battle: a call is refused while a job is running and once the
    // sprite exists.
    if (!m_map || m_mapTexture || m_mapSprite) {
        LOG_ERROR("initBattleMap: %s", !m_map         ? "no map has been read"
                                       : m_mapTexture ? "a picture is on its way already"
                                                      : "the battle has its picture already");
        return;
    }
    ToolsForLua::printTime("1");
    // The job is given the picture's path and the map's bit set; its result is fetched by polling
    // in runGetTexture.
    m_mapTexture = MapDataTexture::start("map/" + pictureName, m_map->getMapBitSet());
    schedule(
        kPollTimer, [this](float) { runGetTexture(); }, kPollSeconds);
}

void FightingLayer::mapDataFromNet(Node* /*sender*/, const MapDownload& result) {
    result.status > 0 ? analyzeMapData(result.path) : failLoading();
}

void FightingLayer::mapPicFromNet(Node* /*sender*/, const MapDownload& result) {
    result.status > 0 ? initPreMapPic(result.path) : failLoading();
}

void FightingLayer::preMapFromNet(Node* /*sender*/, const MapDownload& result) {
    if (result.status > 0) setPreviewMap(result.path);
}

void FightingLayer::failLoading() {
    FightingListener* listener = m_listener;
    // The timer belongs to the listener and captures the listener alone, so the report does not
    // depend on this layer still existing. m_listener must be set by then.
    const auto report = [listener](float seconds) { listener->loadMapFaildScheduleCall(seconds); };
    listener->scheduleOnce("loadMapFaild", report, kFailureDelay);
}

void FightingLayer::runGetTexture() {
    if (!m_mapTexture->isDone()) return;
    unschedule(kPollTimer);
    // Clearing the member lets a new picture be started after a failure. The local pointer keeps
    // the job alive for its failure text.
    const std::shared_ptr<MapDataTexture> job = std::exchange(m_mapTexture, nullptr);
    auto pictures = job->takePictures();
    if (!pictures) {
        LOG_ERROR("battle map %d: %s", m_mapId, job->failure().c_str());
        failLoading();
        return;
    }
    // Comes before startFight: the first frame already moves the camera, and with it m_mapSprite.
    showPictures(std::move(*pictures));
    startFight();
    tell(&FightingListener::showCountdown);
}

void FightingLayer::showPictures(MapDataTexture::Pictures pictures) {
    // The sprite gets a node of its own because the scale is set on the node and the camera's
    // offset on the sprite.
    m_mapNode = Node::create();
    addChild(m_mapNode, kMapPlane);
    m_mapSprite = makeBackdrop(std::move(pictures.image));
    m_mapNode->addChild(m_mapSprite);
    // The overlay hangs in the troops' container, so it shares their offset and scale, and its
    // storey orders it among them.
    m_phalanxContainer->addChild(makeBackdrop(std::move(pictures.overlay)), kOverlayStorey, kOverlayTag);
}

void FightingLayer::startFight() {
    scheduleUpdate();
    // Hands over the map before initArmy asks the same m_fightingData for the first frame.
    initFightAI();
    initArmy();
}

void FightingLayer::initFightAI() {
    loadFightTablesOnce();
    m_fightingData.mapLoaded(m_mapId, m_map->getMapData());
}

void FightingLayer::initArmy() {
    // The first frame's effects are left out: the troops are built with the strength that they have after it.
    m_fightingData.loadData();
    m_curFrame = m_fightingData.getBattleFrame();
    m_isShowingFrame = true;  // Until the first frame has been shown: a skill ordered meanwhile waits for its end.
    tell(&FightingListener::setTime, m_frameCount);

    // A copy, so that empty entries can be dropped without touching m_curFrame, and the loops are
    // unaffected if a listener's call changes it.
    std::vector<BattleTeamInfo> teams = m_curFrame.teams;
    std::erase_if(teams, [](const BattleTeamInfo& team) { return team.teamID == kNoTeam; });
    for (const BattleTeamInfo& team : teams) {
        if (m_isRemoved) return;
        buildTroop(team);
    }
    m_isArmyBuilt = true;

    std::vector<int32_t> unitKinds;
    // Has one entry for each troop, in the order of troops().
    for (const Phalanx* troop : troops()) unitKinds.push_back(troop->getUnit().isBuilding);
    tell(&FightingListener::setArmyInfos, m_fightingData.getArmiesInfo(), unitKinds);
    for (const BattleTeamInfo& team : teams) {
        // Strength and energy are reported after setArmyInfos, when the listener has been told of
        // the armies.
        bloodDidChanged(team.teamID, team.maxtotal, team.total);
        energyDidChanged(team.teamID, kMaxEnergy, team.skillpoint);
    }

    setFocusPhalanxId(kFirstTeam);
    // Makes the first camera move go straight to its troop instead of gliding across the map.
    m_isCameraJump = true;
    // Replaces the black placeholder pictures of the markers before the first frame is shown.
    resetBuild();
    showFrameData();
}

void FightingLayer::buildTroop(const BattleTeamInfo& team) {
    const ArmyInfo army = m_fightingData.getArmyInfo(team.teamID);
    const MonsterInfo& leader = BaseMonsterConfig::getInstance()->getMonsterInfo(army.leader);
    const Point position = positionOf(team);

    const Ref<Phalanx> troop = Phalanx::create(m_roster);
    m_phalanxNode->addChild(troop, kTroopDepth);
    troop->setListener(this);
    troop->setHeadId(leader.nHeadId);
    troop->setGeneralId(army.leader);
    troop->setGeneralName(leader.szName);
    troop->setTimeScale(m_runSpeed);
    troop->initPosition(position);
    troop->initArmyInfo(army, team.maxtotal, team.total, kMaxEnergy, team.skillpoint);
    // Must precede the count below, by which the first troop alone starts the music.
    m_roster->phalanxManager.push_back(troop);

    if (troops().size() == 1) troop->playStartMusic();
    // Needs the troop's unit, so it comes after initArmyInfo.
    if (troop->isBuilding()) addBuild(team, army.type, *troop.get());
    tell(&FightingListener::addMapTeam, army.leader, army.playerID, army.type, team.teamID, troop->getUnit().isBuilding,
         position);
    LOG_INFO("bTeam.maxtotal = %d ,bTeam.total = %d", team.maxtotal, team.total);
}

Point FightingLayer::positionOf(const BattleTeamInfo& team) const {
    // Used both when a troop is built and in each frame, so a troop starts exactly where its first
    // frame puts it. The wall's deviation shifts it from the plain map position.
    return MapData::getPositionWithXY(team.nX, team.nY) +
           WallConfig::getInstance()->getWallInfo(m_mapId, team.Index).deviation();
}
