// The base of every popup, and the functions that show, find and close popups by name under the scene's root.
// The root owns a popup and its dimming layer; a popup's user data points at that layer and at nothing else.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "engine/Layer.h"

namespace engine {
class NinePatch;
}

/// The alpha of the dimming under every popup.
inline constexpr std::uint8_t kDimAlpha = 148;

/// A full-screen colour layer that takes every touch, so that nothing under it reacts. A subclass overrides the
/// layer's `onTouch...` functions for reactions of its own.
class CPopuLayer : public engine::ColorLayer {
public:
    static CPopuLayer* create(engine::Color4 color);

    virtual bool TouchLayerInit();
    /// Makes the layer opaque white under a full-screen nine-patch of that name.
    virtual engine::NinePatch* VantaScale9Init(const std::string& picture, const std::string& name);

    void EnableTouchOnce();
    void EnableSwallowTouches();
    void DisableSwallowTouches();
    void DisableTouch();
    /// Whether it keeps touches from what lies beneath it.
    bool SwallowsTouches() const;

    CPopuLayer* GetSceneLayer() { return this; }

    /// Closes it, once, whatever asks: its own way out (`GoAway`), and from then on it counts as going
    /// (`MarkGoing`). The back key takes this way too (see `foundation/Ladder.h`).
    void Close();
    /// Whether the back key leaves it open for now, although it is declared to close.
    virtual bool MustBeAnswered() const { return false; }
    /// `Close`, once: a second back key goes to what lies under it.
    void CloseByBackKey();
    bool IsClosingByBackKey() const { return m_closingByBackKey; }

    /// A declared popup that leaves the scene, in whatever way, holds the touches that follow
    /// (`HoldTouchesAfterGoing`).
    void onExit() override;

protected:
    /// What `Close` does to it: zooms it out and removes it. A popup whose way out is more than that overrides it, and
    /// leaves what touches do meanwhile to `Close`.
    virtual void GoAway();

private:
    engine::Ref<engine::TouchListener> m_touchListener;
    bool m_closingByBackKey = false;
    bool m_closed = false;
};

/// The body of a popup's static `create`: runs `init(args...)`, then makes the popup transparent, touchable and named.
/// Null when `init` fails.
template <std::derived_from<CPopuLayer> Popup, typename... Args>
Popup* CreatePopup(std::string name, Args&&... args) {
    Popup* popup = engine::create<Popup>(std::forward<Args>(args)...);
    if (!popup) return nullptr;
    popup->initWithColor({engine::color::kWhite, 0});
    popup->TouchLayerInit();
    popup->setName(std::move(name));
    return popup;
}

/// Whether the touch lies outside the panel's bounding box, which is when many popups close. True without a panel;
/// false while the popup that holds the panel is still coming in (as long as it would take to zoom in).
bool IsTouchOutside(const engine::Touch& touch, const engine::Node* panel);
/// Starts the time in which the popup counts as coming in (as long as it takes to zoom in): until then it takes every
/// touch that reaches it or its children, and passes none to its own buttons, nor to what lies beneath. Every way of
/// showing one below does this; a popup added to a parent in some other way calls it itself. Anything but a
/// `CPopuLayer` is ignored.
void MarkComingIn(engine::Node* popup);
/// Whether the node or one above it is a popup that is still coming in.
bool IsComingIn(const engine::Node* node);
/// Whether the node is what takes the touches of a popup that is coming in or going.
bool IsTouchShield(const engine::Node* node);

/// How long the touches that follow a popup's going reach nothing: a double tap's length.
inline constexpr float kGoingSeconds = 0.25F;
/// Starts the popup's going, as it begins to close or leaves the scene, whichever comes first: until it is gone it
/// takes every touch that reaches it or its children, and for `kGoingSeconds` from now no touch reaches anything,
/// neither its own buttons nor what it uncovers, since the second touch of a double tap on one of its buttons is no
/// more meant for what lies beneath than for the button. `Close`, every way of closing below and a declared popup's
/// leaving the scene do this; nothing else needs to. Anything but a `CPopuLayer` is ignored.
void MarkGoing(engine::Node* popup);
/// For `kGoingSeconds` from now, no touch reaches anything on the scene.
void HoldTouchesAfterGoing();
/// Whether the touches are held after a popup's going.
bool AreTouchesHeld();

// Showing. The caller sets the popup's z order first; the dimming goes one below it. A null popup is ignored.

/// Zooms the popup in over a dimming layer.
void ShowIt(engine::Node* popup, std::uint8_t alpha = kDimAlpha);
void ShowItParent(engine::Node* popup, engine::Node* parent);
/// Shows it at once.
void PopuAddToRoot(engine::Node* popup, bool withDimming = false, std::uint8_t alpha = kDimAlpha);

// Closing. The "_NoBG" forms leave the dimming layer where it is. Each marks the popup as going (`MarkGoing`);
// closing it again changes nothing.

/// Zooms the popup out, then removes it.
void DismissIt(engine::Node* popup);
void DismissIt_NoBG(engine::Node* popup);
void DismissIt_NoBG_FadeOut(engine::Node* popup);
/// Removes it at once.
void DismissItCallBack(engine::Node* popup);
void DismissItCallBack_NoBG(engine::Node* popup);

/// From now until its removal it takes every touch that reaches it or its children. Null is ignored.
void SwallowTouchesUntilGone(engine::Node* popup);
/// Whether it is going and not yet gone.
bool IsClosing(const engine::Node* popup);

/// These do nothing when there is no popup of that name. The "Im" forms skip the animation.
void RemovePopuUpView(std::string_view name);
void RemovePopuUpViewIm(std::string_view name);
void RemovePopuUpViewImParent(engine::Node* parent, std::string_view name);

engine::Node* GetChildFromRoot(std::string_view name);

/// Null too when the child is not a `T`.
template <typename T>
T* GetChildFromRoot(std::string_view name) {
    return dynamic_cast<T*>(GetChildFromRoot(name));
}

/// The root: the scene that was set, else the running one.
engine::Scene* GetGlobalScene();
void SetGlobalScene(engine::Scene* scene);
