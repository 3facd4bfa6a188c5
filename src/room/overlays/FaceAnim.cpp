/*
 * Plays the emotes as short frame animations on a sprite that cleans up after itself. Appear loads
 * a reel's pack and adds the sprite, Run turns the reel into an action, and Vanish ends the
 * sequence by removing the sprite and running a follow-up. That follow-up unloads the pack, except
 * after the money's flight, where it starts the landing.
 */
#include "room/overlays/FaceAnim.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/VantaMain.h"
#include "engine/Actions.h"
#include "engine/FrameCache.h"
#include "engine/Misses.h"
#include "engine/Sprite.h"
#include "foundation/Display.h"

using engine::Action;
using engine::Node;
using engine::Vec2;
using namespace engine::act;

namespace {

/// A run of frames, named by the stem and a number from 1.
struct Reel {
    const char* pack;
    const char* stem;
    int frames;
    float secondsPerFrame;

    // The number has no leading zeros: frame 3 of the kiss is other_emotion_kiss_3.png.
    std::string Frame(int number) const { return stem + std::to_string(number) + ".png"; }
    std::string Pack() const { return std::string("SubPack/RoomFace/RoomAnim/").append(pack); }
};

constexpr float kSlow = 1.0F / 8;
constexpr float kBrisk = 1.0F / 12;

constexpr Reel kMoneyFlight{"ZmoneyFly", "other_emotion_money_fly_", 8, kSlow};
constexpr Reel kMoneyLanding{"ZmoneyFly", "other_emotion_money_fadeout_", 12, kBrisk};
constexpr Reel kKiss{"ZKiss", "other_emotion_kiss_", 8, kBrisk};
constexpr Reel kRose{"ZRose", "other_emotion_rose_", 19, kBrisk};
constexpr Reel kGate{"ZGate", "other_emotion_gate_", 24, kSlow};
constexpr char kLockFrame[] = "other_emotion_gate_lock.png";

constexpr float kMoneyFlightSeconds = 2;
// One run of the flight takes 8 frames at 1/8 second, so two loops fill the 2 seconds of movement
// exactly. Change the loops, the frames or the seconds together, or the money stands still or
// stops flapping before the other part ends.
constexpr int kMoneyFlightLoops = 2;
constexpr float kThrowSeconds = 1;
constexpr float kKissRise = 68;
constexpr float kLockFlightSeconds = 1.5F;
constexpr float kLockTurnSeconds = 0.6F;
constexpr float kGateWaitSeconds = 0.2F;
constexpr float kGateRise = 138;
constexpr int kOwnFaceLoops = 2;

// An unknown id gives no reel, so the caller can stop before any pack is loaded.
std::optional<Reel> OwnFaceReel(int face) {
    switch (face) {
        case kFaceCool:
            return Reel{"ZCool", "self_emotion_cool_", 15, kBrisk};
        case kFaceCrazy:
            return Reel{"ZCrazy", "self_emotion_crazy_", 16, kBrisk};
        case kFaceCry:
            return Reel{"ZCry", "self_emotion_cry_", 17, kBrisk};
        case kFaceLaugh:
            return Reel{"ZLaugh", "self_emotion_laugh_", 16, kBrisk};
        default:
            return std::nullopt;
    }
}

/// Loads the reel's pack and puts one of its frames on the screen. Null when that frame is missing.
Node* Appear(const Reel& reel, const std::string& frame, Node* parent, Vec2 position) {
    // The pack must be loaded before the sprite is made, since the sprite is looked up by frame
    // name.
    CLandVantaMain::instance()->LoadPackTexture(reel.Pack());
    auto* sprite = engine::Sprite::createFromFrame(frame);
    if (!sprite) return nullptr;
    sprite->setName(frame);
    sprite->setPosition(position);
    parent->addChild(sprite);
    return sprite;
}

Node* Appear(const Reel& reel, Node* parent, Vec2 position) {
    return Appear(reel, reel.Frame(1), parent, position);
}

/// The action holds on to its frames, so another emote may unload their pack meanwhile.
Action* Run(const Reel& reel) {
    std::vector<engine::SpriteFrame> frames;
    for (int number = 1; number <= reel.frames; ++number) {
        const std::string name = reel.Frame(number);
        if (const engine::SpriteFrame* frame = engine::frameCache().find(name)) {
            frames.push_back(*frame);
        } else {
            // A missing frame is recorded and left out, so the animation runs on, shorter by one
            // frame's time.
            engine::recordMiss(engine::MissKind::kFrame, name);
        }
    }
    return animate(std::move(frames), reel.secondsPerFrame, true);
}

Action* Vanish(std::function<void()> then) {
    return callWithTarget([then = std::move(then)](Node* sprite) {
        // The sprite goes first, so that it no longer shows the pack's frames when the follow-up
        // unloads them.
        sprite->removeFromParent();
        then();
    });
}

Action* VanishAndUnload(const Reel& reel) {
    // The path is copied into the callback, because the reel of an own face is a local that is
    // gone long before the action ends.
    return Vanish([pack = reel.Pack()] { CLandVantaMain::instance()->UnLoadPackTexture(pack); });
}

void Throw(const Reel& reel, Node* parent, Vec2 from, Vec2 to) {
    if (Node* sprite = Appear(reel, parent, from)) {
        // The sprite flies on its first frame for one second and plays the reel on arrival. A rose
        // takes 1 + 19/12, about 2.6 seconds in all.
        sprite->runAction(sequence(moveTo(kThrowSeconds, to), Run(reel), VanishAndUnload(reel)));
    }
}

}  // namespace

void Play_FaceAnim_MoneyFly(Node* parent, Vec2 from, Vec2 to) {
    if (Node* money = Appear(kMoneyFlight, parent, from)) {
        money->runAction(sequence(spawn(moveTo(kMoneyFlightSeconds, to), repeat(Run(kMoneyFlight), kMoneyFlightLoops)),
                                  Vanish([=] { Play_FaceAnim_MoneyFly2(parent, from, to); })));
    }
}

void Play_FaceAnim_MoneyFly2(Node* parent, Vec2 /*from*/, Vec2 to) {
    if (Node* money = Appear(kMoneyLanding, parent, to)) {
        money->runAction(sequence(Run(kMoneyLanding), VanishAndUnload(kMoneyLanding)));
    }
}

void Play_FaceAnim_Kiss(Node* parent, Vec2 from, Vec2 to) {
    // The kiss lands above the target point, by a height that follows the screen's vertical scale:
    // 68 at scale 1, 102 at scale 1.5.
    Throw(kKiss, parent, from, {to.x, to.y + kKissRise * g_display.scaleY});
}

void Play_FaceAnim_Rose(Node* parent, Vec2 from, Vec2 to) {
    Throw(kRose, parent, from, to);
}

void Play_FaceAnim_Gate(Node* parent, Vec2 from, Vec2 to) {
    if (Node* lock = Appear(kGate, kLockFrame, parent, from)) {
        // The angle comes from the time per turn: 360 * 1.5 / 0.6 = 900 degrees, or two and a half
        // turns during the flight.
        Action* spin = rotateBy(kLockFlightSeconds, 360 * kLockFlightSeconds / kLockTurnSeconds);
        lock->runAction(sequence(spawn(moveTo(kLockFlightSeconds, to), spin), VanishAndUnload(kGate)));
    }
}

void Play_FaceAnim_Gate2(Node* parent, Vec2 /*from*/, Vec2 to) {
    if (Node* gate = Appear(kGate, parent, {to.x, to.y + kGateRise})) {
        // The gate lasts 0.2 + 24/8 = 3.2 seconds and the lock 1.5, so the lock asks for the
        // shared pack's unloading while the gate still plays. Run collects the frames when this
        // sequence is built, before the wait, and so doesn't need the pack afterwards.
        gate->runAction(sequence(delay(kGateWaitSeconds), Run(kGate), VanishAndUnload(kGate)));
    }
}

void Play_FaceAnim_FaceSelf(Node* parent, Vec2 position, int face) {
    const std::optional<Reel> reel = OwnFaceReel(face);
    // Without a reel the sprite is null as well, and one test covers both cases. The face then
    // plays twice: crying takes 2 * 17/12, about 2.8 seconds.
    if (Node* sprite = reel ? Appear(*reel, parent, position) : nullptr) {
        sprite->runAction(sequence(repeat(Run(*reel), kOwnFaceLoops), VanishAndUnload(*reel)));
    }
}
