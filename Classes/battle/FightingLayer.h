#pragma once

#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "anim/PhalanxListener.h"
#include "anim/TroopRoster.h"
#include "battle/FightTouch.h"
#include "battle/FightingData.h"
#include "battle/FightingListener.h"
#include "battle/MapData.h"
#include "battle/MapDataTexture.h"
#include "engine/scene/Layer.h"

/// How the download of a map's file ended.
struct MapDownload {
    int32_t status = 0;  ///< Positive on success.
    std::string path;
};

/// The scene of one battle, live or replayed: it loads the map, builds the troops, runs the battle clock and reports
/// to the heads-up layer.
///
/// Scripts run in the middle of its work and may call it, take its tree apart or remove it. Three rules make that safe:
/// the layer holds all its nodes and troops until it dies; whatever can reach a script first takes a `Ref` to the
/// layer; and the next frame is never loaded while one is being shown.
class FightingLayer : public engine::Layer, public PhalanxListener {
public:
    // Creation and removal (FightingLayer.cpp).
    /// Replays the file if there is a path, else fights the battle of the last combat-readiness reply.
    /// Null without a heads-up layer.
    static FightingLayer* createFightingLayer(int32_t mapId, int32_t frameCount, const void* unused,
                                              FightingListener* listener, const char* replayPath = nullptr);
    FightingLayer();
    ~FightingLayer() override;

    void onEnter() override;
    void onExit() override;
    /// Ends the battle for good.
    void cleanup() override;

    /// For the scripts' pause overlay and background effects.
    Node* getPauseNode() const { return m_pauseNode; }
    Node* getEffectBgNode() const { return m_effectBgNode; }

    // Loading (FightingLayerLoading.cpp).
    /// Starts decoding "map/" + `pictureName`, unless a picture is on its way or shown already.
    void initBattleMap(const std::string& pictureName);
    /// For maps that come from the network instead of the resources.
    void mapDataFromNet(Node* sender, const MapDownload& result);
    void mapPicFromNet(Node* sender, const MapDownload& result);
    void preMapFromNet(Node* sender, const MapDownload& result);

    // The clock, the player's orders and the end (FightingLayerLoop.cpp).
    void startUpdateFight();
    void setRunSpeed(int32_t speed);
    /// These nest. `isPhalanxPause` freezes the troops as well as the clock.
    void pauseUpdateFight(bool isPhalanxPause);
    void resumeUpdateFight(bool isPhalanxPause);
    /// These do not nest.
    void pauseFightByMenu(bool isPhalanxPause);
    void resumeFightByMenu(bool isPhalanxPause);
    /// Shows the frame that is held for the skill prompt, if one is.
    void readyReleaseSkill();
    void useSkill(int32_t teamId);
    /// Gives the simulation's answer.
    int32_t allFighting();
    void setAutoUseSkill(bool on);

    // Camera and touch (FightingLayerCamera.cpp).
    void update(float seconds) override;
    void setCameraPhalanxId(int32_t teamId);
    void moveCameraPosByDiffPos(engine::Point screenDifference);
    void setCameraPos(engine::Point offset);
    void sceneElementsScale(float scale);
    void onTouchesBegan(engine::Touches touches) override;
    void onTouchesMoved(engine::Touches touches) override;
    void onTouchesEnded(engine::Touches touches) override;
    void onTouchesCancelled(engine::Touches touches) override;

    // Selection and the troops' callbacks (FightingLayerTroops.cpp).
    Phalanx* getPhalanxByTeamId(int32_t teamId) const;
    void setFocusPhalanxId(int32_t teamId);
    void setTeamSelected(Phalanx* troop);

    void phalanxSkillEffectStart(Phalanx* troop, bool spotlight) override;
    void phalanxSkillEffectFinish(Phalanx* troop, bool spotlight) override;
    void phalanxBloodDidChanged(Phalanx* troop, int maximum, int value) override;
    void phalanxEnergyDidChanged(Phalanx* troop, int maximum, int value) override;
    void phalanxDead(Phalanx* troop) override;
    Node* phalanxGetPhalanxNode() override { return m_phalanxNode; }
    Node* phalanxGetPhalanxInfoNode() override { return m_phalanxInfoNode; }
    Node* phalanxGetShowBottomEffectNode() override { return m_showBottomEffectNode; }
    Node* phalanxGetShowEffectNode() override { return m_showEffectNode; }

    // Aids for those who make maps (FightingLayerDebug.cpp).
    void drawPointAndLine(engine::Renderer& renderer, const engine::Transform& toWorld) const;
    void drawRoad(engine::Renderer& renderer, const engine::Transform& toWorld) const;

private:
    using NodeRef = engine::Ref<Node>;

    /// The z orders of the layer's own children.
    enum Plane {
        kMapPlane = 1,
        kBottomEffectPlane,
        kTroopPlane,
        kEffectBgPlane,
        kHeadsUpPlane,
        kSpotlightEffectPlane,
        kSpotlightPlane,
        kTopEffectPlane,
        kPausePlane,
    };
    /// The z orders inside the troops' container.
    enum Storey { kTroopStorey, kOverlayStorey, kPanelStorey };
    enum class GateState { Open, Shut, Broken };

    /// Above every soldier.
    static constexpr int kTroopDepth = 20485;
    static constexpr int kGateUnitType = 20;

    struct TeamEffects;

    void init(int32_t mapId, int32_t frameCount, FightingListener& listener, const char* replayPath);
    void buildNodeTree();
    void ininAllData();
    /// The world runs slowly from the last frame to the result, but only while this layer is on the screen.
    void updateSlowMotion();
    const PhalanxList& troops() const { return m_roster->phalanxManager; }

    /// Sends a heads-up event, unless the layer has been removed.
    template <class... Parameters, class... Arguments>
    void tell(void (FightingListener::*event)(Parameters...), Arguments&&... arguments) {
        if (!m_isRemoved) (m_listener.get()->*event)(std::forward<Arguments>(arguments)...);
    }

    void initMapData();
    void analyzeMapData(const std::string& path);
    void initMapPic(const std::string& pictureName);
    void initPreMapPic(const std::string& pictureName);
    void setPreviewMap(const std::string& previewName);
    void runGetTexture();
    void showPictures(MapDataTexture::Pictures pictures);
    void failLoading();
    void startFight();
    void initFightAI();
    void initArmy();
    void buildTroop(const BattleTeamInfo& team);
    engine::Point positionOf(const BattleTeamInfo& team) const;

    void RunFight();
    float frameSeconds() const;
    void loadFrameData();
    void prepareReleaseSkill(int32_t teamId);
    void resumeTroops();
    void setFightingIsOver(Phalanx* lastToFall);
    void stopAndSendResult();

    // Showing a frame (FightingLayerFrame.cpp).
    std::optional<int32_t> findPlayerCaster() const;
    void showFrameData();
    void showTeam(const BattleTeamInfo& team, Phalanx& troop);
    TeamEffects sortEffects(const BattleTeamInfo& team, Phalanx& troop);
    void addCast(TeamEffects& effects, const BattleTeamInfo& team, Phalanx& caster, const SkillBuffInfo& cast);
    void highlight(Phalanx* troop);
    void reportTeam(const BattleTeamInfo& team, engine::Point position);
    Phalanx* findLastToFall() const;

    void updateCameraPos();
    bool acceptsTouches() const { return m_isStart && !m_isOver; }
    void pan(engine::Touches touches);
    void pinch();
    void forgetTouches(engine::Touches touches);

    // The panels' layout (FightingLayerPanels.cpp).
    void adjustPhalanxPos(float seconds);

    // Gates and buildings (FightingLayerBuildings.cpp).
    void addBuild(const BattleTeamInfo& team, int32_t unitType, Phalanx& troop);
    void resetBuild();
    GateState gateStateOf(const Phalanx& gate, const BuildVo& build) const;
    void reshowGate(int32_t key, const BuildVo& build, GateState state);
    void reshowBuild(int32_t key, const BuildVo& build, int32_t owner);

    void showEffectRange(Phalanx* troop);
    void bloodDidChanged(int32_t teamId, int32_t maximum, int32_t value);
    void energyDidChanged(int32_t teamId, int32_t maximum, int32_t value);

    int32_t m_mapId = 0;
    int32_t m_frameCount = 0;
    std::unique_ptr<MapData> m_map;                ///< Null until a map file has been read whole.
    std::shared_ptr<MapDataTexture> m_mapTexture;  ///< Null unless a picture is on its way.
    FightingData m_fightingData;
    BattleFrame m_curFrame;
    SkillBuffFrame m_curSkillBuffFrame;

    engine::Ref<engine::Scheduler> m_fightScheduler;
    float m_runSpeed = 1;
    int32_t m_pauseCount = 0;
    int32_t m_phalanxPauseCount = 0;
    int32_t m_spotlightCount = 0;
    bool m_isMenuPause = false;

    bool m_isArmyBuilt = false;
    bool m_isStart = false;
    bool m_isOver = false;
    bool m_isRemoved = false;
    bool m_wantsSlowMotion = false;
    bool m_isSlowMotion = false;
    // Loading and showing the battle frames.
    bool m_isLoadingFrame = false;   ///< A frame is loaded and not yet shown: it waits for the skill prompt.
    bool m_isShowingFrame = false;   ///< A frame is being shown, and the scripts hear its events meanwhile.
    bool m_isUseSkill = false;       ///< A skill order was accepted and its frame is not yet shown.
    bool m_isSkillFrameDue = false;  ///< That order came while a frame was being shown: its frame follows that one.
    bool m_isSkillShow = false;

    engine::Ref<TroopRoster> m_roster;
    PhalanxList m_skillPhalanxes;         ///< Those that the next spotlight lifts.
    std::map<int32_t, BuildVo> m_builds;  ///< By the tag of the building's marker.
    std::vector<engine::Point> m_maskPoints;

    engine::Ref<FightingListener> m_listener;
    NodeRef m_mapNode;  ///< This and the next are null until the picture is shown.
    NodeRef m_mapSprite;
    NodeRef m_bottomEffectLayer;
    NodeRef m_showBottomEffectNode;
    NodeRef m_phalanxLayer;
    NodeRef m_phalanxContainer;
    NodeRef m_phalanxNode;
    NodeRef m_phalanxInfoNode;
    NodeRef m_effectBgLayer;
    NodeRef m_effectBgNode;
    NodeRef m_skillLayer;
    NodeRef m_skillContainer;
    NodeRef m_skillPhalanxNode;
    NodeRef m_skillInfoNode;
    NodeRef m_topEffectLayer;
    NodeRef m_showEffectNode;
    NodeRef m_pauseNode;

    engine::Point m_cameraPos;
    float m_scale = 1;
    bool m_isCameraFollow = true;
    bool m_isCameraJump = false;
    // What the camera follows, most important first.
    engine::Ref<Phalanx> m_cameraPhalanx;
    engine::Ref<Phalanx> m_overPhalanx;
    engine::Ref<Phalanx> m_skillPhalanx;
    engine::Ref<Phalanx> m_selectedPhalanx;

    std::vector<FightTouch> m_touches;
    bool m_isTouchMove = false;
};
