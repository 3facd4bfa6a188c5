// What the sources of `CLandlordGameRoom` share: names, z orders and short ways to the table state. Private to them.
#pragma once

#include <array>
#include <functional>
#include <string>

#include "app/LayoutBuilders.h"
#include "app/Model.h"
#include "app/VantaMain.h"
#include "foundation/UserData.h"
#include "room/LandlordGameRoom.h"
#include "room/SeatLayout.h"
#include "room/overlays/LandlordAudioMusic.h"
#include "rules/LandlordMain.h"
#include "rules/RoomConfig.h"

namespace room {

inline constexpr int kOwnSeat = kBottomSeat;
inline constexpr std::array kSeats{kOwnSeat, kRightSeat, kLeftSeat};

inline constexpr int kBackgroundZOrder = -1;
inline constexpr int kClockZOrder = 600;
inline constexpr int kMoneyChangeZOrder = 10000;

inline constexpr char kResultBoardName[] = "UserResultBoard";
inline constexpr char kUpLevelBoardName[] = "UpLevelBoard";
/// Each pattern's flourish over the table, and the blast that may follow it.
inline constexpr char kFlourishName[] = "PlayFlourish";

/// The timer that opens the result board.
inline constexpr char kResultTimer[] = "ShowResultBoard";

/// Any three cards, for bottom cards that lie face down.
inline constexpr std::array<Card, kBottomCards> kUnknownBottomCards{0x13, 0x23, 0x33};

using model::Controller;
using model::Hand;
using model::IsSpectator;
using model::Table;

inline CLandlordAudioMusic& Audio() {
    return *CLandlordAudioMusic::instance();
}

/// The record of whoever sits at that local seat.
inline CLandlordPlayer& PlayerAt(int seat) {
    return *Table().GetPlayerbyPredefine(seat - 1);
}

inline bool IsDirectPlay() {
    return Controller().m_directPlayMode != 0;
}

/// The real bottom cards. Any that the server left out keep a stand-in.
std::array<Card, kBottomCards> KnownBottomCards();

/// The word for a choice in the bidding by grabbing, as `CLandVantaPlayer::OnUserGrabLand` numbers them. The buttons
/// that make the choice carry the same number as their tag.
constexpr int GrabWord(bool alreadyCalled, bool yes) {
    return (alreadyCalled ? 2 : 0) + (yes ? 1 : 0);
}

// The rows of buttons above the hand. A row is built once, and filled anew for every turn.

/// Shows the row, empty. `row` is null until its first use.
void OpenButtonRow(engine::Node*& row, const std::string& name, engine::Node* parent);
void CloseButtonRow(engine::Node* row);

struct RowButton {
    std::string name;
    std::string caption;  ///< The layout node of its lettering.
    int tag = 0;
    bool enabled = true;
    std::string greyCaption;  ///< The frame of the lettering while disabled, for simplified readers.
};

void AddRowButton(const RowButton& entry, const ButtonCallback& callback, engine::Node* row);

/// Removes the node, if there is one, and forgets it.
template <typename T>
void Discard(T*& node) {
    if (node) node->removeFromParent();
    node = nullptr;
}

}  // namespace room
