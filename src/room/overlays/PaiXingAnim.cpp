/*
 * Maps a card pattern, or the logo's flight, to an armature with an optional sound, plays it, and
 * follows it with a blast for bombs and rockets. Creation runs `init`, which goes straight into
 * `PlayAnim`, so the shake node and delegate can only be set once the play has started; they are
 * read later, when an armature completes. Each completion comes back to `_animationEventHandler`,
 * which either starts the blast or finishes. `m_bomb` is the state that tells the two apart.
 */
#include "room/overlays/PaiXingAnim.h"

#include <array>
#include <optional>

#include "foundation/GameEngine.h"
#include "room/overlays/AnimManager.h"
#include "room/overlays/LandlordAudioMusic.h"
#include "room/overlays/TableShake.h"

namespace {

struct Flourish {
    const char* armature;
    const char* name;
    std::optional<SoundEffect> effect;
    bool endsInBlast = false;
    bool hasWords = false;  ///< Then a twin armature, "_f", writes them in traditional characters.
};

constexpr Flourish kPlane{"fla_feiji", "feiji", SoundEffect::kPlane, false, true};
constexpr std::array kBombFromSeat{"fla_bomb_ziji", "fla_bomb_right", "fla_bomb_left"};

// A longer play of these types holds several threes, which makes it a plane.
constexpr int kCardsInThreeWithSingle = 4;
constexpr int kCardsInThreeWithPair = 5;

std::optional<Flourish> FlourishOf(int cardCount, int kind, int seat) {
    const auto is = [kind](CardType type) { return kind == static_cast<int>(type); };

    if (is(CardType::kStraight)) return Flourish{"fla_shunzi", "shunzi", SoundEffect::kStraight, false, true};
    if (is(CardType::kPairStraight)) return Flourish{"fla_liandui", "liandui", SoundEffect::kPairStraight, false, true};
    if (is(CardType::kPlane)) return kPlane;
    // Eight cards of this type count as a plane; exactly four match no case below and give no
    // flourish.
    if (is(CardType::kThreeWithSingles) && cardCount > kCardsInThreeWithSingle) return kPlane;
    if (is(CardType::kThreeWithPairs) && cardCount > kCardsInThreeWithPair) return kPlane;
    // The seat picks the armature, so a bomb from a seat outside 0 to 2 gets no flourish.
    if (is(CardType::kBomb) && seat >= 0 && seat < std::ssize(kBombFromSeat)) {
        // A bomb opens without a sound of its own; `PlayBlast` supplies one.
        return Flourish{kBombFromSeat.at(seat), "bomb", std::nullopt, true, true};
    }
    if (is(CardType::kRocket)) return Flourish{"fla_huojian", "huojian", SoundEffect::kRocket, true, true};
    if (kind == CPaiXingAnim::kLogoFlight) return Flourish{"fla_feiji_start", "feiji", SoundEffect::kPlane};
    return std::nullopt;
}

}  // namespace

CPaiXingAnim* CPaiXingAnim::create(int cardCount, int kind, int seat) {
    return engine::create<CPaiXingAnim>(cardCount, kind, seat);
}

CPaiXingAnim* CPaiXingAnim::create(int cardCount, CardType type, int seat) {
    return create(cardCount, static_cast<int>(type), seat);
}

bool CPaiXingAnim::init(int cardCount, int kind, int seat) {
    return PlayAnim(cardCount, kind, seat);
}

bool CPaiXingAnim::PlayAnim(int cardCount, int kind, int seat) {
    const std::optional<Flourish> flourish = FlourishOf(cardCount, kind, seat);
    if (!flourish) return false;

    m_bomb = flourish->endsInBlast;
    const std::string armature = flourish->armature + (flourish->hasWords ? ReaderText("", "_f") : "");
    engine::ArmatureDisplay* display = AddDragsPaiXing(this, armature, kPlayOnce);
    if (flourish->effect) CLandlordAudioMusic::instance()->PlaySpecialEffect(*flourish->effect);
    return Follow(display, flourish->name);
}

bool CPaiXingAnim::Follow(engine::ArmatureDisplay* display, const std::string& name) {
    if (!display) return false;
    display->setName("PaiXing-" + name);
    display->addListener(engine::ArmatureEvent::kLoopComplete,
                         [this](engine::ArmatureEvent) { _animationEventHandler(); });
    return true;
}

void CPaiXingAnim::_animationEventHandler() {
    // A bomb or rocket passes here twice: the first completion starts the blast and returns, the
    // second finds `m_bomb` cleared and finishes. If the blast has no display, the first
    // completion finishes at once.
    if (m_bomb && PlayBlast()) return;
    if (m_delegate) m_delegate();
    removeFromParent();
}

bool CPaiXingAnim::PlayBlast() {
    m_bomb = false;
    removeAllChildren();
    if (!Follow(AddDragsBomb(this, "fla_baozha", kPlayOnce), "baozha")) return false;
    CLandlordAudioMusic::instance()->PlaySpecialEffect(SoundEffect::kBlast);
    preStartShake(m_shakeNode);
    return true;
}
