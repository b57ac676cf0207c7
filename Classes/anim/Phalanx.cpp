/*
 * Sets a troop up and passes changes of its state on to its parts. initArmyInfo reads the config
 * rows, builds the soldiers and the panel under nodes that the listener supplies, and last sets
 * the hit points and energy. Later calls for speed, pause, selection or faction store the new
 * state and hand it to the panel, the soldiers or the effect nodes. Other troops are reached
 * through the weakly held roster, which may be gone.
 */
#include "anim/Phalanx.h"

#include <limits>

#include "anim/BuildSoldier.h"
#include "anim/Cosmetics.h"
#include "anim/Soldier.h"
#include "battlebase/MusicPlayer.h"
#include "engine/base/Log.h"

namespace {

constexpr int kMarkerDepth = 2;
constexpr int kTopEffectDepth = 1000;
/// Until its first step; from then on a soldier's depth follows its height on the screen.
constexpr int kFreshSoldierDepth = 4;
// The largest depth there is, so no sibling can have a higher one than a panel.
constexpr int kPanelDepth = std::numeric_limits<int>::max();

constexpr int kSecondStateSound = 13;
constexpr int kCaptureSound = 15;
constexpr PassingEffect kCapture{.name = "Occupation"};

void playTableSound(int id, const engine::Node& source) {
    playSoundAt(VideoConfig::getInstance()->getVideoInfo(id), source);
}

}  // namespace

Phalanx* Phalanx::create(TroopRoster* roster) {
    return engine::makeAutoreleased<Phalanx>(roster);
}

Phalanx::Phalanx(TroopRoster* roster)
    : roster_(roster),
      panel_(PhalanxInfo::create()),
      topEffects_(Node::create()),
      rangeRing_(spriteOf(kBlankPicture)),
      markers_(spriteOf(kBlankPicture)) {
    addChild(topEffects_, kTopEffectDepth);
    addChild(rangeRing_, kMarkerDepth);
    addChild(markers_, kMarkerDepth);
}

void Phalanx::setTimeScale(float scale) {
    timeScale_ = TimeScale(scale);
    panel_->setTimeScale(scale);
    for (BaseSoldier* soldier : soldiers_) soldier->setTimeScale(scale);
}

void Phalanx::initPosition(engine::Point position) {
    setPosition(position);
    // Both ends of the leg start at the same point, so the troop has nowhere to go yet. Must
    // precede initArmyInfo, which places the soldiers and the panel by this position.
    legStart_ = legEnd_ = position;
}

void Phalanx::initArmyInfo(const ArmyInfo& army, int maxBlood, int blood, int maxEnergy, int energy) {
    // Holds the troop for the whole call, since a script behind the listener may drop the last
    // other reference.
    const engine::Ref<Phalanx> self = this;
    setTag(army.id);
    teamId_ = army.id;
    faction_ = army.playerID;
    general_ = BaseMonsterConfig::getInstance()->getMonsterInfo(army.leader);
    unit_ = UnitConfig::getInstance()->getItemUnit(army.type);
    voices_ = PrelogueConfig::getInstance()->getPrelogueInfo(general_.nGeneralSign);
    marchSounds_ = SoundList(unit_.VMove);
    useFormation(unit_.formation);

    const auto listener = listener_.lock();
    // The numbers are passed in directly because blood_ is not filled until setBlood below.
    initSoldiers(strengthFor({maxBlood, blood}), listener ? listener->phalanxGetPhalanxNode() : nullptr);
    initPanel(listener ? listener->phalanxGetPhalanxInfoNode() : nullptr);
    // Without this node bottomEffects_ stays null, and ground effects go to topEffects_ instead.
    if (Node* parent = listener ? listener->phalanxGetShowBottomEffectNode() : nullptr) {
        bottomEffects_ = Node::create();
        parent->addChild(bottomEffects_);
    }
    // Through the setters and only now, so that the listener hears the first values when soldiers
    // and panel exist.
    setBlood(maxBlood, blood);
    setEnergy(maxEnergy, energy);
}

void Phalanx::initSoldiers(int count, Node* parent) {
    for (const auto& [index, offset] : slots_) {
        // Each soldier takes one slot, in the order of the slots: 5 soldiers for 9 slots fill the
        // first five, and 12 soldiers for 9 slots make only nine.
        if (std::ssize(soldiers_) >= count) break;
        if (isBuilding()) LOG_INFO("initSoldiers build");
        BaseSoldier* soldier = isBuilding() ? static_cast<BaseSoldier*>(BuildSoldier::create()) : Soldier::create();
        soldier->initSoldier(unit_, faction_, general_, this);
        soldier->setPosition(getPosition() + offset);
        // setTimeScale reaches only the soldiers that exist, so one built after it must fetch the
        // speed here.
        soldier->setTimeScale(timeScale_.speed());
        if (parent) parent->addChild(soldier, kFreshSoldierDepth);
        soldiers_.emplace_back(soldier);
    }
}

void Phalanx::initPanel(Node* parent) {
    panel_->init(faction_, teamId_, unit_, general_.nStarLvl);
    panel_->adjustPost(0, getPosition(), getPosition(), false);
    panel_->setGeneral(general_.nHeadId);
    if (parent) parent->addChild(panel_, kPanelDepth);
    panel_->join(roster_);
}

void Phalanx::playStartMusic() const {
    speak(voices_.start);
}

void Phalanx::speak(int voiceId) {
    MusicPlayer::sharedEngine()->playingGeneralsMusic(voiceId, 1);
}

void Phalanx::setFactionID(int faction) {
    // A repeated faction must not play the capture effect and sound again.
    if (faction == faction_) return;
    faction_ = faction;
    panel_->setPlayerID(faction);
    kCapture.play(this, {}, 0);
    playTableSound(kCaptureSound, *this);
}

void Phalanx::setSelected(bool selected) {
    selected_ = selected;
    panel_->setSelected(selected);
    // Goes over every troop, so marks left by another troop's selection are cleared in the same
    // pass.
    if (selected) markTarget(targetTeamId_, false);
}

void Phalanx::setHitBySelected(bool marked, bool animated) {
    marked_ = marked;
    panel_->setHitBySelected(marked, animated);
}

void Phalanx::setActionState(int state) {
    using State = PhalanxInfo::PhanxActionState;
    const auto named = static_cast<State>(state);
    // The number comes from outside; one beyond the enum's range leaves the panel as it is.
    if (named >= State::None && named <= State::Third) panel_->setPhalanxState(named);
    if (named == State::Second) playTableSound(kSecondStateSound, *this);
}

void Phalanx::pausePhalanxAction() {
    paused_ = true;
    showEffectNodes(false);
    for (BaseSoldier* soldier : soldiers_) soldier->pauseSoldierAction();
}

void Phalanx::resumePhalanxAction() {
    paused_ = false;
    showEffectNodes(true);
    for (BaseSoldier* soldier : soldiers_) soldier->resumeSoldierAction();
}

void Phalanx::fightOver() {
    for (BaseSoldier* soldier : soldiers_) soldier->fightOver();
}

std::span<const engine::Ref<Phalanx>> Phalanx::allTroops() const {
    // An empty list lets callers loop without a check once the battle is gone.
    if (!roster_) return {};
    return roster_->phalanxManager;
}

Phalanx* Phalanx::findTroop(int teamId) const {
    return roster_ ? roster_->findTroop(teamId) : nullptr;
}

void Phalanx::markTarget(int teamId, bool animated) const {
    for (Phalanx* troop : allTroops()) troop->setHitBySelected(troop->teamId_ == teamId, animated);
}
