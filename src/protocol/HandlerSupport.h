// What the sources of `CNetSystem` share: short ways to the model and to the screens that are up. Private to protocol/.
#pragma once

#include <string>
#include <vector>

#include "app/Model.h"
#include "app/VantaMain.h"
#include "foundation/GameEngine.h"
#include "foundation/SVar.h"
#include "foundation/UserData.h"
#include "protocol/BodyReader.h"
#include "protocol/NetSystem.h"
#include "rules/LandlordMain.h"
#include "rules/RoomConfig.h"

namespace protocol {

/// What calling the landlord makes of the multiplier, where the role is grabbed and not bid for.
inline constexpr int kFirstCallMultiplier = 3;
/// The status or result with which most replies report success.
inline constexpr int kSuccess = 0;

using model::Controller;
using model::Hand;
using model::HostPlayer;
using model::IsSpectator;
using model::Table;

inline bool InScene(SceneType scene) {
    return Controller().GetSceneType() == scene;
}

// Each is null unless that screen is up.
inline CLandSumHall* Lobby() {
    return Controller().GetSumHallScene();
}
inline CLandGameHall* LevelHall() {
    return Controller().GetGameHallScene();
}
inline CLandBiSai* MatchHall() {
    return Controller().GetBiSaiScene();
}
inline CLandlordGameRoom* GameRoom() {
    return Controller().GetRoomScene();
}

/// The seat record with this predefined index, 0 to 2.
inline CLandlordPlayer& Seat(int index) {
    return *Table().GetPlayerbyPredefine(index);
}

/// The seat at the bottom of the screen: the local user's, or the one that a spectator watches from.
inline CLandlordPlayer& LocalSeat() {
    return Seat(0);
}

inline bool IsServerSeat(int seat) {
    return seat >= 0 && seat < kSeatCount;
}

int LanguageCode();
LoginType StoredLoginType();

/// Shows the text of a string key as a status tip.
void ShowTip(const std::string& key, float seconds = kTipSeconds);
/// A refusal's tip: the server's reason when it gave one, else the text of the string key.
void ShowReasonOr(const std::string& reason, const std::string& key);

/// Arithmetic on numbers from the wire, which stops at the ends of the range instead of overflowing.
int SaturatingAdd(int a, int b);
int SaturatingMultiply(int a, int b);

/// Starts the hand's map from user ids to seats afresh, and forgets the cards left over from the last hand.
void MapUsersToSeats();

/// Marks the hand as dealt, with `cardCount` cards at every seat, and has the room deal on screen.
void BeginHand(int cardCount);

/// Appends a message to the ticker's queue and starts the ticker.
void Broadcast(boardMsg_t message);

/// Orders the own prizes by id, largest first.
void SortOwnPrizes();

/// The first five fields of an own prize, which its two replies share.
matchRewardSelfList_t ReadOwnPrizeHead(BodyReader& in);

/// A prize won by another player. Only the server's list carries the short value.
matchOtherRewardList_t ReadOthersPrize(BodyReader& in, bool withShortValue);

/// Reads a player's achievements into the keys by which the room takes them.
void ReadAchievements(BodyReader& in, kfSVar& payload);
/// Likewise age, country, online time and the four social accounts.
void ReadPersonalDetails(BodyReader& in, kfSVar& payload);

/// Reads `count` slots of a server seat ("SeatID") and what `readFields` reads; skips a seat that does not exist.
std::vector<kfSVar> ReadSeatProfiles(BodyReader& in, int count, void (*readFields)(BodyReader&, kfSVar&));

/// The title that a seated player arrives with; the room replaces it with the title of the level.
inline constexpr char kPlaceholderLevelName[] = "农民";

}  // namespace protocol
