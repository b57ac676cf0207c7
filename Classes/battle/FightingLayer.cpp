/*
 * Creates the scene of a battle, builds its tree of nodes and ties the battle's own scheduler to
 * the time the layer is on the screen. The factory sets up data, listener and nodes, then leaves
 * reading the map to a delayed call. Entering and leaving the screen start and stop the driving of
 * that scheduler, and cleanup ends it for good by setting m_isRemoved, after which entering again
 * no longer starts it.
 */
#include "battle/FightingLayer.h"

#include "anim/Phalanx.h"
#include "engine/base/Log.h"
#include "engine/render/TextureCache.h"
#include "message/FightInput.h"

using engine::Node;
using engine::Scheduler;
using engine::TextureCache;

namespace {

/// Lets the scripts' loading screen appear before the map is read.
constexpr float kMapReadDelay = 0.05F;
constexpr float kSlowMotionScale = 0.2F;

Node* addNode(Node* parent, int zOrder = 0) {
    Node* node = Node::create();
    parent->addChild(node, zOrder);
    return node;
}

}  // namespace

FightingLayer* FightingLayer::createFightingLayer(int32_t mapId, int32_t frameCount, const void* /*unused*/,
                                                  FightingListener* listener, const char* replayPath) {
    if (!listener) {
        LOG_ERROR("createFightingLayer: a battle needs a heads-up layer");
        return nullptr;
    }
    auto* layer = engine::makeAutoreleased<FightingLayer>();
    layer->init(mapId, frameCount, *listener, replayPath);
    return layer;
}

FightingLayer::FightingLayer()
    : m_fightScheduler(engine::makeRef<Scheduler>()), m_roster(engine::makeRef<TroopRoster>()) {
    TextureCache::getInstance()->removeUnused();
}

// Runs cleanup even if the scene has already done so, so each step in there must bear being
// repeated.
FightingLayer::~FightingLayer() {
    FightingLayer::cleanup();
    Scheduler::main().setTimeScale(1);  // Whatever the scripts have set for the battle.
    TextureCache::getInstance()->removeAll();
}

void FightingLayer::init(int32_t mapId, int32_t frameCount, FightingListener& listener, const char* replayPath) {
    if (replayPath) {
        m_fightingData.initData(replayPath, {});
    } else {
        m_fightingData.initData(nullptr, static_fightDataByte);
        // Only a live battle uses the caller's map id and frame count; a replay takes the id from
        // its record and the count from kReplayFrameCount.
        m_fightingData.m_MapId = mapId;
        m_fightingData.m_AllFrameNumber = frameCount;
    }
    m_mapId = m_fightingData.m_MapId;
    m_frameCount = m_fightingData.m_AllFrameNumber;

    m_listener = &listener;
    m_listener->m_layer = this;
    // Needs m_listener to be set, because the heads-up layer is added as one of the children.
    buildNodeTree();
    ininAllData();

    scheduleOnce(
        "initMapData", [this](float) { initMapData(); }, kMapReadDelay);
    setTouchMode(engine::TouchMode::AllAtOnce);
    setTouchEnabled(true);
}

void FightingLayer::buildNodeTree() {
    m_bottomEffectLayer = addNode(this, kBottomEffectPlane);
    m_showBottomEffectNode = addNode(m_bottomEffectLayer);

    m_phalanxLayer = addNode(this, kTroopPlane);
    m_phalanxContainer = addNode(m_phalanxLayer);
    m_phalanxNode = addNode(m_phalanxContainer, kTroopStorey);
    m_phalanxInfoNode = addNode(m_phalanxContainer, kPanelStorey);

    m_effectBgLayer = addNode(this, kEffectBgPlane);
    m_effectBgNode = addNode(m_effectBgLayer);

    addChild(m_listener, kHeadsUpPlane);

    // Repeats the structure of the troops' container with the same storeys, but above the heads-up
    // layer.
    m_skillLayer = addNode(this, kSpotlightPlane);
    m_skillContainer = addNode(m_skillLayer);
    m_skillPhalanxNode = addNode(m_skillContainer, kTroopStorey);
    m_skillInfoNode = addNode(m_skillContainer, kPanelStorey);

    m_topEffectLayer = addNode(this, kTopEffectPlane);
    m_showEffectNode = addNode(m_topEffectLayer);

    m_pauseNode = addNode(this, kPausePlane);
}

void FightingLayer::ininAllData() {
    // Loaded up front, so that the first projectile does not have to wait for its picture.
    for (const char* picture : {"stone.png", "arrow.png", "fire.png", kBlankPicture}) {
        TextureCache::getInstance()->addImage(picture);
    }
}

void FightingLayer::onEnter() {
    Layer::onEnter();
    // At the usual priority: a script's own per-frame update that came first still runs ahead of the battle frame.
    // The layer's own update starts only with the troops, later, so in the display frame in which a troop gets its
    // leg it already sets out.
    if (!m_isRemoved) Scheduler::main().drive(*m_fightScheduler.get());
    updateSlowMotion();
}

void FightingLayer::onExit() {
    Layer::onExit();
    Scheduler::main().unscheduleUpdate(m_fightScheduler);
    // Follows the base call, so that isRunning() already reflects the exit and the time scale goes
    // back to 1.
    updateSlowMotion();
    // The end of these touches will not be reported.
    m_touches.clear();
    m_isTouchMove = false;
}

void FightingLayer::cleanup() {
    // Set before the other steps: from here on tell drops its events, and updateSlowMotion below
    // finds that the world must no longer be slow.
    m_isRemoved = true;
    m_fightingData.abandon();
    m_mapTexture.reset();
    m_fightScheduler->unscheduleAll();
    Scheduler::main().unscheduleUpdate(m_fightScheduler);
    updateSlowMotion();
    Layer::cleanup();
}

void FightingLayer::updateSlowMotion() {
    const bool slow = m_wantsSlowMotion && isRunning() && !m_isRemoved;
    // The main scheduler's time scale is touched only when the state changes, so calls that change
    // nothing leave a speed set by the scripts as it is.
    if (slow != std::exchange(m_isSlowMotion, slow)) Scheduler::main().setTimeScale(slow ? kSlowMotionScale : 1);
}
