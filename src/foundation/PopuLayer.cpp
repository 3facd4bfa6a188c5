#include "foundation/PopuLayer.h"

#include <limits>
#include <utility>

#include "engine/Actions.h"
#include "engine/Director.h"
#include "engine/NinePatch.h"
#include "foundation/Ladder.h"
#include "foundation/NodeBuilders.h"

using engine::Node;
using namespace engine::act;

namespace {

constexpr float kZoomSeconds = 0.25F;
constexpr float kZoomedOutScale = 0.5F;
constexpr char kClosingShieldName[] = "ClosingShield";
constexpr char kComingInShieldName[] = "ComingInShield";
constexpr char kGoingShieldName[] = "GoingShield";

engine::Ref<engine::Scene> g_curRunningScene;

void AddDimming(Node* popup, Node* parent, std::uint8_t alpha) {
    Node* dimming = CPopuLayer::create({engine::color::kBlack, alpha});
    parent->addChild(dimming, popup->getLocalZOrder() - 1);
    popup->setUserData(dimming);
}

/// Looked for among the siblings, so that a layer that has gone some other way is never followed.
Node* FindDimming(const Node* popup) {
    if (!popup->getParent()) return nullptr;
    for (Node* sibling : popup->getParent()->getChildren()) {
        if (sibling == popup->getUserData()) return sibling;
    }
    return nullptr;
}

void ZoomIn(Node* popup, Node* parent, std::uint8_t alpha) {
    if (!popup || !parent) return;
    AddDimming(popup, parent, alpha);
    popup->setScale(kZoomedOutScale);
    popup->runAction(easeBackOut(scaleTo(kZoomSeconds, 1)));
    MarkComingIn(popup);
    parent->addChild(popup);
}

void ZoomOut(Node* popup, void (*then)(Node*)) {
    if (!popup || IsClosing(popup)) return;
    MarkGoing(popup);
    SwallowTouchesUntilGone(popup);
    popup->setScale(1);
    popup->runAction(sequence(easeBackIn(scaleTo(kZoomSeconds, kZoomedOutScale)), callWithTarget(then)));
}

}  // namespace

CPopuLayer* CPopuLayer::create(engine::Color4 color) {
    auto* layer = engine::make<CPopuLayer>();
    if (!layer->initWithColor(color)) return nullptr;
    layer->TouchLayerInit();
    return layer;
}

bool CPopuLayer::TouchLayerInit() {
    EnableTouchOnce();
    return true;
}

engine::NinePatch* CPopuLayer::VantaScale9Init(const std::string& picture, const std::string& name) {
    initWithColor(engine::color::kWhite);
    engine::NinePatch* background = VantaScale9BG(picture, this);
    background->setName(name);
    return background;
}

void CPopuLayer::EnableTouchOnce() {
    m_touchListener = listenToTouches();
}

void CPopuLayer::EnableSwallowTouches() {
    if (m_touchListener) m_touchListener->swallows = true;
}

void CPopuLayer::DisableSwallowTouches() {
    if (m_touchListener) m_touchListener->swallows = false;
}

bool CPopuLayer::SwallowsTouches() const {
    return m_touchListener && m_touchListener->enabled && m_touchListener->swallows;
}

void CPopuLayer::DisableTouch() {
    if (m_touchListener) removeTouchListener(m_touchListener);
    m_touchListener.reset();
}

void CPopuLayer::Close() {
    if (std::exchange(m_closed, true) || IsClosing(this)) return;
    // Its own way out first, which may look whether it is closing already.
    GoAway();
    MarkGoing(this);
}

void CPopuLayer::GoAway() {
    DismissIt(this);
}

void CPopuLayer::onExit() {
    ColorLayer::onExit();
    // Whatever removed it, be it its own way out, an answer or a change of screen; one that went through an animation
    // held them as it began, and the animation took its time. A tip lets touches through, and so holds none back.
    const Stacking* how = FindStacking(getName());
    if (how && how->back != OnBack::kPasses && !IsClosing(this)) HoldTouchesAfterGoing();
    if (m_closingByBackKey) BackKeyClosedPopupGone();
}

void CPopuLayer::CloseByBackKey() {
    if (std::exchange(m_closingByBackKey, true)) return;
    Close();
}

// Above every child, and hit wherever the touch lands, as the closing shield is: a touch that begins while the
// popup comes in is most likely the second of a double tap on what opened it, and not meant for the popup at all,
// neither for its outside nor for a button of its own that happens to lie under the finger.
void MarkComingIn(Node* popup) {
    // Other nodes shown this way, such as the battery or a tip, take no touch of their own.
    if (!dynamic_cast<CPopuLayer*>(popup)) return;
    if (Node* earlier = popup->getChildByName(kComingInShieldName)) earlier->removeFromParent();
    auto* layer = static_cast<CPopuLayer*>(popup);
    CPopuLayer* shield = CPopuLayer::create({engine::color::kBlack, 0});
    // What lies beneath a popup that lets touches through still hears them.
    engine::TouchListener* listener = shield->getTouchListeners().front();
    listener->onBegan = [layer, listener](const engine::Touch&) {
        listener->swallows = layer->SwallowsTouches();
        return true;
    };
    shield->runAction(sequence(delay(kZoomSeconds), removeSelf()));
    popup->addChild(shield, std::numeric_limits<int>::max(), kComingInShieldName);
}

bool IsComingIn(const Node* node) {
    for (; node; node = node->getParent()) {
        if (node->getChildByName(kComingInShieldName)) return true;
    }
    return false;
}

bool IsTouchShield(const Node* node) {
    return node && (node->getName() == kComingInShieldName || node->getName() == kClosingShieldName ||
                    node->getName() == kGoingShieldName);
}

void MarkGoing(Node* popup) {
    if (!dynamic_cast<CPopuLayer*>(popup)) return;
    // One that has left the scene already held the touches as it left.
    if (!popup->isRunning() || IsClosing(popup)) return;
    SwallowTouchesUntilGone(popup);
    HoldTouchesAfterGoing();
}

// Over the whole root, above everything, and hit wherever the touch lands. A later going holds them for as long again.
void HoldTouchesAfterGoing() {
    Node* root = GetGlobalScene();
    // A scene that is being taken down takes no more touches anyway.
    if (!root || !root->isRunning()) return;
    if (Node* earlier = root->getChildByName(kGoingShieldName)) earlier->removeFromParent();
    CPopuLayer* shield = CPopuLayer::create({engine::color::kBlack, 0});
    shield->runAction(sequence(delay(kGoingSeconds), removeSelf()));
    root->addChild(shield, std::numeric_limits<int>::max(), kGoingShieldName);
}

bool AreTouchesHeld() {
    const Node* root = GetGlobalScene();
    return root && root->getChildByName(kGoingShieldName) != nullptr;
}

bool IsTouchOutside(const engine::Touch& touch, const Node* panel) {
    // The shield of a popup that is coming in takes such a touch first; this is for one that a parent holds.
    if (panel && IsComingIn(panel)) return false;
    return !panel || !panel->getWorldBoundingBox().contains(touch.location);
}

void ShowIt(Node* popup, std::uint8_t alpha) {
    ZoomIn(popup, GetGlobalScene(), alpha);
}

void ShowItParent(Node* popup, Node* parent) {
    ZoomIn(popup, parent, kDimAlpha);
}

void PopuAddToRoot(Node* popup, bool withDimming, std::uint8_t alpha) {
    Node* root = GetGlobalScene();
    if (!popup || !root) return;
    if (withDimming) AddDimming(popup, root, alpha);
    MarkComingIn(popup);
    root->addChild(popup);
}

void DismissIt(Node* popup) {
    ZoomOut(popup, DismissItCallBack);
}

void DismissIt_NoBG(Node* popup) {
    ZoomOut(popup, DismissItCallBack_NoBG);
}

void DismissIt_NoBG_FadeOut(Node* popup) {
    if (!popup || IsClosing(popup)) return;
    MarkGoing(popup);
    SwallowTouchesUntilGone(popup);
    popup->runAction(sequence(fadeOut(kZoomSeconds), callWithTarget(DismissItCallBack_NoBG)));
}

void DismissItCallBack(Node* popup) {
    if (!popup) return;
    if (Node* dimming = FindDimming(popup)) dimming->removeFromParent();
    popup->setUserData(nullptr);
    popup->removeFromParent();
}

void DismissItCallBack_NoBG(Node* popup) {
    if (popup) popup->removeFromParent();
}

// Above every child, and hit wherever the touch lands: the popup's buttons hear nothing more, and neither does what
// lies beneath, since a popup lies over the whole screen.
void SwallowTouchesUntilGone(Node* popup) {
    if (!popup || IsClosing(popup)) return;
    CPopuLayer* shield = CPopuLayer::create({engine::color::kBlack, 0});
    popup->addChild(shield, std::numeric_limits<int>::max(), kClosingShieldName);
}

bool IsClosing(const Node* popup) {
    return popup && popup->getChildByName(kClosingShieldName) != nullptr;
}

void RemovePopuUpView(std::string_view name) {
    DismissIt(GetChildFromRoot(name));
}

void RemovePopuUpViewIm(std::string_view name) {
    DismissItCallBack(GetChildFromRoot(name));
}

void RemovePopuUpViewImParent(Node* parent, std::string_view name) {
    if (parent) DismissItCallBack(parent->getChildByName(name));
}

Node* GetChildFromRoot(std::string_view name) {
    const Node* root = GetGlobalScene();
    return root ? root->getChildByName(name) : nullptr;
}

engine::Scene* GetGlobalScene() {
    return g_curRunningScene ? g_curRunningScene.get() : engine::director().getRunningScene();
}

void SetGlobalScene(engine::Scene* scene) {
    g_curRunningScene = scene;
}
