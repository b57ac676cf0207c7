/*
 * Moves and scales the view of the battlefield by shifting and scaling the layer's nodes. In each
 * update the camera glides towards a followed troop, while dragging and pinching move it by hand;
 * both ways end in setCameraPos, which limits the offset, applies it to the nodes and reports it
 * for the mini-map. The first finger put down switches following off, and a player's skill cast
 * switches it on again. Offsets are in unscaled picture units, so distances on the screen are
 * divided by m_scale first.
 */
#include <algorithm>
#include <cmath>

#include "anim/Phalanx.h"
#include "battle/FightingLayer.h"
#include "engine/base/Log.h"
#include "engine/scene/Director.h"

using engine::Point;
using engine::Ref;
using engine::Touches;

namespace {

constexpr float kPictureSide = kBattlePictureSide;
constexpr float kMaxScale = 1.5F;
constexpr double kScalePerPinchPixel = 0.002;
/// The share of the way to its target that the camera goes in one display frame.
constexpr float kFollowShare = 0.3F;
constexpr float kFollowDeadZone = 0.1F;
/// Half the design resolution; the mini-map is drawn for that, whatever the window.
constexpr Point kMiniMapReference{640, 360};

Point windowCorner() {
    const engine::Size size = engine::Director::getInstance()->getWinSize();
    return {size.width, size.height};
}

void logTouches(const char* phase, Touches touches) {
    LOG_INFO("touches %s: %zu, finger %d", phase, touches.size(), touches.front()->getId());
}

/// The pinch's scale is reckoned in double; a float distance would often give the next float scale.
double distanceInDouble(Point from, Point to) {
    const double across = static_cast<double>(to.x) - from.x;
    const double up = static_cast<double>(to.y) - from.y;
    return std::sqrt(across * across + up * up);
}

// Fingers are matched by the identity of the touch object, not by position or id.
bool isAmong(const FightTouch& finger, Touches touches) {
    return std::find(touches.begin(), touches.end(), finger.touch.get()) != touches.end();
}

}  // namespace

void FightingLayer::update(float seconds) {
    // The listener may let go of the layer while it is being told something; this reference keeps
    // the members valid until the end of the call.
    const Ref<FightingLayer> keepAlive(this);
    Layer::update(seconds);
    adjustPhalanxPos(seconds);
    updateCameraPos();
    tell(&FightingListener::setMaskLayerArea, m_maskPoints);
    if (m_isSkillShow) {
        tell(&FightingListener::setSkillMaskLayerArea, std::span<Node* const>());
    } else {
        tell(&FightingListener::cleanSkillMaskLayer);
    }
}

void FightingLayer::setCameraPhalanxId(int32_t teamId) {
    m_cameraPhalanx = m_roster->findTroop(teamId);
}

void FightingLayer::updateCameraPos() {
    // The order is the priority: the first of these that is not null is followed.
    const Phalanx* candidates[] = {m_cameraPhalanx, m_overPhalanx, m_skillPhalanx, m_selectedPhalanx};
    const auto target = std::ranges::find_if(candidates, [](const Phalanx* troop) { return troop != nullptr; });
    if (!m_isCameraFollow || target == std::end(candidates)) return;

    // The offset that brings the troop to the middle of the window. For a 1280 by 720 window at
    // scale 1.25 and a troop at (1000, 800) it is (512, 288) - (1000, 800) = (-488, -512).
    const Point wanted = windowCorner() / 2 / m_scale - (*target)->getPosition();
    const Point current = m_phalanxContainer->getPosition();
    const Point step = (wanted - current) / m_scale;
    // The exchange stands first so that a pending jump is used up even when the step is short. A
    // return above leaves the jump pending.
    const bool glides = !std::exchange(m_isCameraJump, false) && step.length() > kFollowDeadZone;
    // At scale 1 a gap of 100 shrinks by 30, then by 21, and so on; inside the dead zone the
    // camera goes straight to its goal.
    setCameraPos(glides ? current + step * kFollowShare : wanted);
}

void FightingLayer::moveCameraPosByDiffPos(Point screenDifference) {
    // A drag of 30 pixels at scale 1.5 shifts the offset by 20, so the picture keeps pace with the
    // finger.
    setCameraPos(m_phalanxContainer->getPosition() + screenDifference / m_scale);
}

void FightingLayer::setCameraPos(Point offset) {
    // At offset 0 the picture's lower left corner is in the window's corner; at this bound its
    // upper right corner is. A side of 2000, say, in a window 1280 wide at scale 1 gives -720.
    const Point lowest = windowCorner() / m_scale - Point{kPictureSide, kPictureSide};
    // Not a clamp: the lower bound wins when the picture is smaller than the window.
    m_cameraPos = {std::max(std::min(offset.x, 0.0F), lowest.x), std::max(std::min(offset.y, 0.0F), lowest.y)};
    for (Node* node : {m_mapSprite, m_showBottomEffectNode, m_phalanxContainer, m_skillContainer, m_showEffectNode}) {
        // Some nodes may not exist yet: m_mapSprite is made when the pictures have arrived.
        if (node) node->setPosition(m_cameraPos);
    }
    const Ref<FightingLayer> keepAlive(this);
    tell(&FightingListener::setMapFramePos, kMiniMapReference - m_cameraPos);
}

void FightingLayer::sceneElementsScale(float scale) {
    const Ref<FightingLayer> keepAlive(this);
    // The lower bound makes the picture at least as wide as the window; the upper one is applied
    // last and wins if they cross.
    scale = std::min(std::max(scale, windowCorner().x / kPictureSide), kMaxScale);
    const Point centre = windowCorner() / 2;
    // Keeps the same spot in the middle of the window, before the limits apply. Going from scale 1
    // to 1.25 with a width of 1280, offset -100 becomes -228, and the middle shows 740 both times.
    setCameraPos(m_cameraPos - centre / m_scale + centre / scale);
    m_scale = scale;
    for (Node* node : {m_mapNode, m_bottomEffectLayer, m_phalanxLayer, m_skillLayer, m_topEffectLayer}) {
        if (node) node->setScale(m_scale);
    }
}

void FightingLayer::onTouchesBegan(Touches touches) {
    logTouches("began", touches);
    if (m_touches.empty() && acceptsTouches()) {
        m_isCameraFollow = false;
        m_isTouchMove = true;
    }
    // Fingers are noted even when touches are not accepted, so a gesture that began then stays
    // ignored until all its fingers are lifted.
    for (engine::Touch* touch : touches) m_touches.emplace_back().setTouch(touch);
}

void FightingLayer::onTouchesMoved(Touches touches) {
    logTouches("moved", touches);
    if (!acceptsTouches() || !m_isTouchMove) return;
    const Ref<FightingLayer> keepAlive(this);
    // m_isTouchMove implies at least one known finger, so the other branch has the two that pinch
    // reads.
    m_touches.size() == 1 ? pan(touches) : pinch();
}

void FightingLayer::pan(Touches touches) {
    FightTouch& finger = m_touches.front();
    if (!isAmong(finger, touches)) {
        LOG_INFO("touch != &(fightTouch->touch)");
        return;
    }
    const Point location = finger.touch->getLocation();
    const Point difference = location - finger.lastPos;
    finger.refreshLastPos(location);
    moveCameraPosByDiffPos(difference);
}

void FightingLayer::pinch() {
    const double gap = distanceInDouble(m_touches[0].touch->getLocation(), m_touches[1].touch->getLocation());
    // Must be read before the loop below overwrites lastPos.
    const double lastGap = distanceInDouble(m_touches[0].lastPos, m_touches[1].lastPos);
    Point sum;
    Point lastSum;
    for (FightTouch& finger : m_touches) {
        sum += finger.touch->getLocation();
        lastSum += finger.lastPos;
        finger.refreshLastPos(finger.touch->getLocation());
    }
    const auto count = static_cast<float>(m_touches.size());
    moveCameraPosByDiffPos(sum / count - lastSum / count);
    // Fingers that move 50 pixels further apart add 0.1 to the scale. The first two fingers set
    // the gap, while the shift above uses the mean of them all.
    sceneElementsScale(static_cast<float>(m_scale + (gap - lastGap) * kScalePerPinchPixel));
}

void FightingLayer::onTouchesEnded(Touches touches) {
    logTouches("ended", touches);
    forgetTouches(touches);
}

void FightingLayer::onTouchesCancelled(Touches touches) {
    logTouches("cancelled", touches);
    forgetTouches(touches);
}

void FightingLayer::forgetTouches(Touches touches) {
    // A finger that stays down keeps its lastPos, so the drag goes on from there without a leap.
    std::erase_if(m_touches, [&](const FightTouch& finger) { return isAmong(finger, touches); });
    if (m_touches.empty()) m_isTouchMove = false;
}
