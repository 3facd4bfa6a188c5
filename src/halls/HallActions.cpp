/*
 * Turns releases of the header's buttons into popups, and the players' wishes for rankings or a
 * room into calls on the network singleton. The button handlers act only when ButtonReleased
 * reports a completed press. Nothing here waits for an answer: each request returns to its caller
 * once it is handed over.
 */
#include "halls/HallActions.h"

#include "app/Localized.h"
#include "app/Popups.h"
#include "app/VantaMain.h"
#include "engine/ui/Widget.h"
#include "protocol/NetSystem.h"
#include "rankings/RankingBoard.h"
#include "room/overlays/RoomSetting.h"
#include "rules/RoomConfig.h"
#include "shop/LandlordStore.h"
#include "widgets/BoardFrame.h"
#include "widgets/ButtonFeedback.h"

using engine::TouchPhase;
using engine::Widget;

namespace {

constexpr float kMatchingTipSeconds = 12;

}  // namespace

void OnSettingConfig(Widget* sender, TouchPhase phase) {
    if (ButtonReleased(sender, phase, Feedback::kScale)) OpenRoomSetting();
}

void OnAddCoin(Widget* sender, TouchPhase phase) {
    if (ButtonReleased(sender, phase, Feedback::kScale)) OpenStore();
}

void OnRankBoard(Widget* sender, TouchPhase phase) {
    if (!ButtonReleased(sender, phase, Feedback::kScale)) return;
    // The board opens straight after the request, without waiting for the lists.
    RequestRankings();
    OpenOnLadder(CLandRankingBoard::create(), popups::kRankings);
}

void OpenStore() {
    OpenOnLadder(CLandlordStore::create(), popups::kStore);
}

void UpdateStoreMoney() {
    // The store is looked up by its popup name at each call, so no pointer to a closed one is
    // kept.
    if (auto* store = GetChildFromRoot<CLandlordStore>(kStorePopupName)) store->UpdateMoney();
}

void RequestRankings() {
    CNetSystem::instance()->RequireRankingList();
    CNetSystem::instance()->RequireXunBuSiRankingList();
}

// Checks neither coins nor limits itself; the hall's TryToEnter does that before it calls.
void RequestRoom(int level) {
    CLandVantaMain::instance()->AddTipMsgInprocess(LocalizedIt("str_match_game_room"), kMatchingTipSeconds);
    CNetSystem::instance()->RequireLandlordServer(level);
}

void RequestQuickStart() {
    // Set first: a request refused on the spot clears it again.
    g_RoomConfig.setQuickStart(true);
    CNetSystem::instance()->RequireLandlordQuickStart();
}
