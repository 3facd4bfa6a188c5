// How a button answers the finger: it tints, and may grow, while pressed, and clicks when released. Every button
// callback starts the same way:
//
//     if (!ButtonReleased(sender, phase, Feedback::kScale)) return;
#pragma once

#include <optional>

#include "engine/Color.h"
#include "engine/Touch.h"
#include "foundation/Intentions.h"

namespace engine {
class Node;
}

/// Take one of the constants, or compose a variant: `Feedback::Tint(188)`, `Feedback::kScale.RestingAt(0.8F)`.
struct Feedback {
    struct Colors {
        engine::Color3 pressed;
        engine::Color3 resting;
    };
    struct Scaling {
        float pressed;
        float pressSeconds;
        float cancelSeconds;
        float releaseSeconds;
    };

    static const Feedback kClick;  ///< The click and nothing to see.
    static const Feedback kGrey;   ///< Tint 155: most boards and dialogs.
    static const Feedback kCard;   ///< Tint 180: room and match cards, claim buttons.
    static const Feedback kLight;  ///< Tint 230: plain hall buttons, tabs.
    static const Feedback kFaint;  ///< Tint 235: the avatar chooser, small dialogs.
    static const Feedback kScale;  ///< Tint 230 and scale 1.05: the game room, the lobby, the halls' headers.
    static const Feedback kLogin;  ///< Tint 155 and scale 1.05, slower: the login choices.

    static constexpr Feedback Tint(engine::Color3 pressed, engine::Color3 resting = engine::color::kWhite) {
        return {.colors = Colors{pressed, resting}};
    }
    /// By grey levels.
    static constexpr Feedback Tint(int pressed, int resting = 255) {
        return Tint({pressed, pressed, pressed}, {resting, resting, resting});
    }

    constexpr Feedback Scaled(float pressed, float pressSeconds, float cancelSeconds, float releaseSeconds) const {
        return {colors, Scaling{pressed, pressSeconds, cancelSeconds, releaseSeconds}, restingScale, clicks};
    }
    constexpr Feedback RestingAt(float scale) const { return {colors, scaling, scale, clicks}; }
    constexpr Feedback Silent() const { return {colors, scaling, restingScale, false}; }

    std::optional<Colors> colors;
    std::optional<Scaling> scaling;
    float restingScale = 1;
    bool clicks = true;
};

inline constexpr Feedback Feedback::kClick{};
inline constexpr Feedback Feedback::kGrey = Tint(155);
inline constexpr Feedback Feedback::kCard = Tint(180);
inline constexpr Feedback Feedback::kLight = Tint(230);
inline constexpr Feedback Feedback::kFaint = Tint(235);
inline constexpr Feedback Feedback::kScale = kLight.Scaled(1.05F, 0.05F, 0.1F, 0.05F);
inline constexpr Feedback Feedback::kLogin = kGrey.Scaled(1.05F, 0.1F, 0.1F, 0.1F);

/// Gives the feedback for this phase of a touch, and tells whether the button is now to act.
bool ButtonReleased(engine::Node* sender, engine::TouchPhase phase, const Feedback& feedback);

/// The same for a button whose tap sends a request that spends, pays or changes the table: it acts only when no
/// request of its intention awaits an answer, and its request then awaits one (see `foundation/Intentions.h`).
/// Meanwhile it still gives its feedback, so that the player sees the tap taken, and does nothing.
bool RequestReleased(engine::Node* sender, engine::TouchPhase phase, const Feedback& feedback, Intention intention);

/// The visible part alone, for a node that goes with the button, such as the avatar under it. Null is ignored.
void ShowPress(engine::Node* node, engine::TouchPhase phase, const Feedback& feedback);

void PlayButtonClick();
