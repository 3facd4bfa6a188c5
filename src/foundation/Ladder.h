// What stands over what. The scene's root holds the five screens and, over them, every popup, board and tip; `Ladder`
// is the one ladder of their z orders, lowest first. A popup, board or tip is declared once as a `Stacking` (its name,
// its rung, its dimming, what the back key does to it) and opened through `OpenOnLadder`, so that the back key and a
// change of screen can find what is open and close it through its own way out.
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string_view>

namespace engine {
class Node;
}

class CPopuLayer;

/// The rungs of the scene's root, lowest first. Within a rung, what opens later stands higher.
enum class Ladder : int {
    kNewScreen = 1,          ///< A screen as it is built, before it is shown.
    kHiddenScreen = 10,      ///< The screens that are not up.
    kScreen = 20,            ///< The screen that is up.
    kProfile = 9000,         ///< The player's own profile, under the forms it opens.
    kForm = 10000,           ///< Account forms, the lobby's notices, the address and avatar choosers of boards below.
    kBoard = 20000,          ///< Full-screen boards, dialogs, rewards and the table's popups.
    kBoardEffect = 20002,    ///< The coin rain over a reward.
    kResult = 25000,         ///< The result board over the table.
    kOverBoard = 30000,      ///< What a board opens over itself: confirmations, choosers, a master's card, the spinner.
    kPrompt = 40000,         ///< The update prompt and the level-up.
    kPromptEffect = 40002,   ///< The coin rain over the level-up.
    kConfirmation = 50000,   ///< The avatar confirmation over its chooser.
    kBusy = 80000,           ///< The busy, status and login-error tips.
    kBusyEffect = 80002,     ///< The coins of the lucky wheel and the slot machine.
    kBusyEffectTop = 80003,  ///< The wheel's rising number, over its coins.
    kTopTip = 100000,        ///< The top tip, over everything.
};

constexpr int ZOrder(Ladder rung) {
    return static_cast<int>(rung);
}

/// What the back key does to a popup that is the topmost open one.
enum class OnBack : std::uint8_t {
    kClose,   ///< Closes it through its own way out (`CPopuLayer::Close`).
    kStays,   ///< Nothing: it must be answered (a forced update, the quit question). The screen does not hear the key.
    kPasses,  ///< A tip or an effect: the key goes to what lies under it, and a change of screen leaves it.
};

/// How it appears.
enum class Entrance : std::uint8_t {
    kZoom,    ///< Zooms in over a dimming layer (`ShowIt`).
    kAtOnce,  ///< At once (`PopuAddToRoot`), over a dimming layer only when `dimming` is not 0. Boards bring their own.
};

/// The screens over which a popup can be open, as bits.
enum Over : std::uint8_t {
    kOverLogin = 1U << 0U,
    kOverLobby = 1U << 1U,
    kOverRoomHall = 1U << 2U,
    kOverMatchHall = 1U << 3U,
    kOverTable = 1U << 4U,
    kOverHalls = kOverLobby | kOverRoomHall | kOverMatchHall,
    kOverAny = kOverLogin | kOverHalls | kOverTable,
};

/// One popup, board or tip, declared once (the game's declarations are in `app/Popups.h`).
struct Stacking {
    std::string_view name;  ///< What it is found by among the root's children.
    Ladder layer = Ladder::kBoard;
    std::uint8_t dimming = 0;  ///< The alpha of the dimming layer under it; 0 for none.
    Entrance entrance = Entrance::kZoom;
    OnBack back = OnBack::kClose;
    /// `Over` bits: where it can be open. Opened over another screen, it is refused, and the refusal logged.
    std::uint8_t over = kOverAny;
    /// Opened by the game, not the player: it waits its turn in the queue (`QueueOnLadder`), however it is opened.
    bool opensByItself = false;
    /// One with nothing to show, as a player could meet it; null for what only a parent of its own opens.
    CPopuLayer* (*make)() = nullptr;
};

// Opening. The one opener over `ShowIt` and `PopuAddToRoot`; null is ignored.

/// The screen that is up, as its `Over` bit; the controller tells each change. Before the first, nothing is refused.
void SetLadderScreen(std::uint8_t screen);
/// Names the popup, sets its z order and shows it on the scene's root as declared.
void OpenOnLadder(engine::Node* popup, const Stacking& how);
/// The same under another parent, which then owns it: without dimming.
void OpenOnLadderUnder(engine::Node* popup, const Stacking& how, engine::Node* parent);
/// For what opens by itself: opens it now when nothing else that opened by itself is open, else once all that came
/// before it have closed, in the order they came. `open` builds and opens it, and gives what it opened (or null).
void QueueOnLadder(std::function<engine::Node*()> open);
/// Opens the next of the queue once the one before has gone. The controller calls it every frame.
void PumpLadderQueue();
/// While `holds` says so, what opens by itself waits in the queue; the controller holds it while the player's hand
/// runs, so that nothing covers the play buttons while the clock runs.
void HoldLadderQueueWhile(std::function<bool()> holds);
/// Forgets what waits, what was open, the screen and the back key's last close; for a new start.
void ClearLadderQueue();

// Finding and closing.

/// The game's declarations; the controller gives them at start-up.
void DeclareOnLadder(std::span<const Stacking* const> declarations);
const Stacking* FindStacking(std::string_view name);
/// Every declaration given.
std::span<const Stacking* const> AllStackings();

/// How long after the back key has closed a popup a further press is used up all the same, as the second of a quick
/// double press; it is as long as a popup takes to zoom out. It runs from the press, and again from the moment the
/// popup has gone, since a board that takes longer to go uncovers what lies beneath only then.
inline constexpr std::int64_t kBackKeyGraceMs = 250;

/// The topmost popup, board or tip that is open and declared, searched from the top of the root down through
/// everything shown (so that one opened under a screen counts too, and one opened inside a declared popup stands
/// over it); null when there is none. One that is closing counts until it has gone.
CPopuLayer* TopOfLadder();
/// The back key: the topmost open popup closes, or declines, and the key is used up; false when none is open, and
/// the screen should act. One that is closing takes the key and does nothing with it, and so does nothing at all
/// within `kBackKeyGraceMs` of a press that closed one.
bool BackKeyToLadder();
/// A popup that the back key closed tells, as it leaves the scene, that the grace runs on from now.
void BackKeyClosedPopupGone();
/// Removes at once every declared popup that is open but `closing`, which goes its own way; for leaving a screen,
/// or an action that changes the screen from under its boards. What waits in the queue comes after.
void CloseAllOnLadder(const engine::Node* closing = nullptr);
