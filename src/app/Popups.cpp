/*
 * Defines one constant `Stacking` record for each popup, board and tip, and lists their addresses
 * in `All`. Screens open a popup with its record, and the ladder receives the whole list at
 * start-up. A field that a record leaves out takes the default that `Stacking` declares.
 * Designated initializers must keep the order of the struct's fields: name, layer, dimming,
 * entrance, back, over, opensByItself, make. The header has to be included here, since its
 * `extern` declarations give these constants external linkage.
 */
#include "app/Popups.h"

#include "app/MainTypes.h"
#include "foundation/SVar.h"
#include "halls/MatchInfo.h"
#include "halls/RoomDesc.h"
#include "help/LandlordHelpBoard.h"
#include "login/AlterScene.h"
#include "login/BindAgenScene.h"
#include "login/ForgetPassWordScene.h"
#include "login/PhoneLogin.h"
#include "login/RegisterScene.h"
#include "login/SureHeaderScene.h"
#include "login/VisitorFirstLogin.h"
#include "protocol/PlayerRecords.h"
#include "rankings/LandRankingMaster.h"
#include "rankings/LandlordLevelBoard.h"
#include "rankings/LandlordUserInfo.h"
#include "rankings/MasterUserInfo.h"
#include "rankings/RankingBoard.h"
#include "rewards/GetReward.h"
#include "rewards/GongGao.h"
#include "rewards/HuoDong.h"
#include "rewards/LandlordZhouKa.h"
#include "rewards/LoginReward.h"
#include "rewards/LuckTurn.h"
#include "rewards/MainJuQing.h"
#include "rewards/SubDialog.h"
#include "rewards/TipBoard.h"
#include "rewards/UpdateVersion.h"
#include "room/GameRoomSupport.h"
#include "room/OperatorPannel.h"
#include "room/overlays/ResultBoard.h"
#include "room/overlays/RoomPlayerInfo.h"
#include "room/overlays/RoomReward.h"
#include "room/overlays/RoomSetting.h"
#include "room/overlays/RoomUpLevel.h"
#include "shop/FuncWebPayPopu.h"
#include "shop/LandlordAddress.h"
#include "shop/LandlordDuiHuan.h"
#include "shop/LandlordJiFenTip.h"
#include "shop/LandlordPay.h"
#include "shop/LandlordPolicy.h"
#include "shop/LandlordShouChong.h"
#include "shop/LandlordStore.h"
#include "slot/SlotHelpPopu.h"
#include "slot/SlotPopu.h"

namespace popups {

namespace {

/// One as `create` makes it.
template <typename Popup>
CPopuLayer* Make() {
    // Returning a `Popup*` as its base pointer needs the complete class, so each popup's header is
    // included above. Every instance has the same signature, which lets one field hold them all.
    return Popup::create();
}

/// For the popups whose `create` reads a record: one with nothing in it.
template <typename Popup>
CPopuLayer* MakeEmpty() {
    // A named variable also suits a `create` that takes a non-const reference. It ends with this
    // call, so a popup must copy what it wants to keep from the record.
    kfSVar nothing;
    return Popup::create(nothing);
}

// Each record that uses this value also enters at once. Leaving `.dimming` out is a different
// choice, which takes the default of `Stacking` and not this zero.
constexpr std::uint8_t kBoardItself = 0;  // A board brings its own backdrop and dimming.

}  // namespace

// The login scene.

const Stacking kQuitQuestion{.name = "SubDialog",
                             .entrance = Entrance::kAtOnce,
                             .back = OnBack::kStays,
                             .over = kOverLogin,
                             .make = Make<CSubDialog>};
// Names neither a rung nor a dimming, so both come from the defaults. The avatar chooser can open
// above it and therefore names a rung of its own.
const Stacking kGuestBoard{
    .name = "VisitorBoard", .entrance = Entrance::kAtOnce, .over = kOverLogin, .make = Make<CVisitorFirstLogin>};
// Over the guest's board at the login, and over the profile in the lobby.
const Stacking kAvatarChooser{.name = "CAlterScene",
                              .layer = Ladder::kOverBoard,
                              .dimming = kDimAlpha,
                              .over = kOverLogin | kOverLobby,
                              .make = Make<CAlterScene>};
// Covers the same two screens as `kAvatarChooser`. A screen added to one of the two masks probably
// concerns the other as well.
const Stacking kAvatarConfirmation{.name = "CSureHeaderScene",
                                   .layer = Ladder::kConfirmation,
                                   .entrance = Entrance::kAtOnce,
                                   .over = kOverLogin | kOverLobby,
                                   .make = Make<CSureHeaderScene>};
// This form, `kRegister` and `kForgotPassword` agree in rung, dimming and screens. Change these
// together if the three are to go on behaving alike.
const Stacking kPhoneLogin{.name = "CPhoneLogin",
                           .layer = Ladder::kForm,
                           .dimming = kDimAlpha,
                           .over = kOverLogin | kOverLobby,  // Over the lobby after a refused phone login.
                           .make = Make<CPhoneLogin>};
// The registration at the login, and the binding of a phone in the lobby: one form of two kinds.
const Stacking kRegister{.name = CRegisterScene::kName,
                         .layer = Ladder::kForm,
                         .dimming = kDimAlpha,
                         .over = kOverLogin | kOverLobby,
                         .make = []() -> CPopuLayer* { return CRegisterScene::create(CRegisterScene::kRegister); }};
// `create` needs a record here too, and gets an empty temporary that lives only until the call
// returns.
const Stacking kForgotPassword{.name = CForgetPassWordScene::kName,
                               .layer = Ladder::kForm,
                               .dimming = kDimAlpha,
                               .over = kOverLogin | kOverLobby,
                               .make = []() -> CPopuLayer* { return CForgetPassWordScene::create(kfSVar()); }};

// The lobby.

const Stacking kProfile{.name = CLandlordUserInfo::kName,
                        .layer = Ladder::kProfile,
                        .dimming = kBoardItself,
                        .entrance = Entrance::kAtOnce,
                        .over = kOverLobby,
                        .make = Make<CLandlordUserInfo>};
// Its `create` reads a record, hence `MakeEmpty`; `Make` would not compile without an argument to
// pass.
const Stacking kBindAgent{
    .name = CBindAgenScene::kName, .dimming = kDimAlpha, .over = kOverLobby, .make = MakeEmpty<CBindAgenScene>};
const Stacking kLevelBoard{.name = "CLandlordLevelBoard",
                           .dimming = kBoardItself,
                           .entrance = Entrance::kAtOnce,
                           .over = kOverLobby,
                           .make = Make<CLandlordLevelBoard>};
const Stacking kMasterRanking{.name = CLandRankingMaster::kName,
                              .dimming = kBoardItself,
                              .entrance = Entrance::kAtOnce,
                              .over = kOverLobby,
                              .make = Make<CLandRankingMaster>};
// Stays on the default rung, while `kExchangeTip`, `kAddress` and `kExchangeRules` name
// `kOverBoard`, so that they can lie over this board.
const Stacking kExchange{.name = "CLandlordDuiHuan",
                         .dimming = kBoardItself,
                         .entrance = Entrance::kAtOnce,
                         .over = kOverLobby,
                         .make = Make<CLandlordDuiHuan>};
// Brings dimming of its own, unlike the exchange board, whose record asks the ladder for none.
const Stacking kExchangeTip{.name = "CLandlordJiFenTip",
                            .layer = Ladder::kOverBoard,
                            .dimming = kDimAlpha,
                            .over = kOverLobby,
                            .make = Make<CLandlordJiFenTip>};
// The address of an exchange over its board in the lobby, and of a match prize in the match hall.
const Stacking kAddress{.name = "CLandlordAddress",
                        .layer = Ladder::kOverBoard,
                        .dimming = kDimAlpha,
                        .over = kOverLobby | kOverMatchHall,
                        .make = Make<CLandlordAddress>};
// Limited to the lobby, where the exchange board opens. `kAddress` shares its rung and dimming but
// also serves the match hall.
const Stacking kExchangeRules{.name = "CLandlordPolicy",
                              .layer = Ladder::kOverBoard,
                              .dimming = kDimAlpha,
                              .over = kOverLobby,
                              .make = Make<CLandlordPolicy>};
const Stacking kFirstRecharge{
    .name = "CLandlordShouChong", .dimming = kDimAlpha, .over = kOverLobby, .make = Make<CLandlordShouChong>};
// Shares the `kForm` rung with `kActivity` and the login forms, although it opens over the lobby
// alone.
const Stacking kNotices{.name = "CLandlordGongGao",
                        .layer = Ladder::kForm,
                        .dimming = kDimAlpha,
                        .over = kOverLobby,
                        .make = Make<CLandlordGongGao>};
const Stacking kActivity{.name = "CLandlordHuoDong",
                         .layer = Ladder::kForm,
                         .dimming = kDimAlpha,
                         .over = kOverLobby,
                         .make = Make<CLandlordHuoDong>};
// Its node name differs from that of `kRoomDesc`, which is the plain "HelpBoard". A search by name
// must not confuse the two.
const Stacking kHelp{.name = "CLandlordHelpBoard",
                     .dimming = kBoardItself,
                     .entrance = Entrance::kAtOnce,
                     .over = kOverLobby,
                     .make = Make<CLandlordHelpBoard>};
const Stacking kAnniversary{
    .name = CLandlordZhouKa::kName, .dimming = kDimAlpha, .over = kOverLobby, .make = Make<CLandlordZhouKa>};
// The one record that combines `kDimAlpha` with an entrance at once: it appears like a board but
// leaves the dimming to the ladder.
const Stacking kLuckyWheel{.name = CLuckTurn::kName,
                           .dimming = kDimAlpha,
                           .entrance = Entrance::kAtOnce,
                           .over = kOverLobby,
                           .make = Make<CLuckTurn>};
// The slot machine and the web pay have no button on the screens yet; the lobby is where they belong.
const Stacking kSlotMachine{
    .name = CSlotPopu::kName, .dimming = kDimAlpha, .over = kOverLobby, .make = Make<CSlotPopu>};
// Takes the rung above the default one on which `kSlotMachine` stays, and leaves the dimming to
// the default.
const Stacking kSlotHelp{.name = "CSlotHelpPopu",
                         .layer = Ladder::kOverBoard,
                         .entrance = Entrance::kAtOnce,
                         .over = kOverLobby,
                         .make = Make<CSlotHelpPopu>};
const Stacking kWebPay{
    .name = "CFuncWebPayPopu", .dimming = kDimAlpha, .over = kOverLobby, .make = Make<CFuncWebPayPopu>};

// The halls.

const Stacking kStore{.name = kStorePopupName,
                      .dimming = kBoardItself,
                      .entrance = Entrance::kAtOnce,
                      .over = kOverHalls | kOverTable,
                      .make = Make<CLandlordStore>};
// Its screens are exactly those of `kStore`, so the chooser can follow the store wherever that
// opens. If the store gains a screen, extend this mask too.
const Stacking kPayChooser{.name = "LandlordPay",
                           .layer = Ladder::kOverBoard,
                           .entrance = Entrance::kAtOnce,
                           .over = kOverHalls | kOverTable,
                           .make = Make<CLandlordPay>};
// The name is the shared constant from `MainTypes.h`, as the store's is, because the controller
// finds the open popup by it. A literal here could drift away from that search.
const Stacking kRankings{.name = kRankingPopupName,
                         .dimming = kBoardItself,
                         .entrance = Entrance::kAtOnce,
                         .over = kOverHalls | kOverTable,
                         .make = Make<CLandRankingBoard>};
const Stacking kSettings{
    .name = "CRoomSetting", .dimming = kDimAlpha, .over = kOverHalls | kOverTable, .make = Make<CRoomSetting>};
// A popup with a class and a `make` of its own, in contrast to `kTopTip`, which has only a name
// and stacking rules.
const Stacking kTipBoard{.name = CLandlordTipBoard::kName,
                         .dimming = kDimAlpha,
                         .over = kOverHalls | kOverTable,
                         .make = Make<CLandlordTipBoard>};
// Opens over the room-level hall only, while the general help opens over the lobby only; no screen
// is common to both masks.
const Stacking kRoomDesc{.name = "HelpBoard",
                         .dimming = kBoardItself,
                         .entrance = Entrance::kAtOnce,
                         .over = kOverRoomHall,
                         .make = Make<CLandRoomDesc>};
const Stacking kMatchInfo{
    .name = "CLandlordMatchInfo", .dimming = kDimAlpha, .over = kOverMatchHall, .make = Make<CLandlordMatchInfo>};

// The table.

// A seated player's card at the table, and a master's over the master ranking in the lobby.
const Stacking kPlayerCard{.name = CMasterUserInfo::kName,
                           .layer = Ladder::kOverBoard,
                           .dimming = kDimAlpha,
                           .over = kOverLobby | kOverTable,
                           .make = []() -> CPopuLayer* { return CMasterUserInfo::create(landlordMasterUser_t{}); }};
// A seat's own card, which the table does not open yet.
const Stacking kSeatProfile{
    .name = "CRoomPlayerInfo", .dimming = kDimAlpha, .over = kOverTable, .make = MakeEmpty<CRoomPlayerInfo>};
// Gives no rung and no dimming, so a change to the defaults of `Stacking` alters this panel, while
// records that name their values stay as they are.
const Stacking kOperatorPanel{
    .name = "OperatorPannel", .entrance = Entrance::kAtOnce, .over = kOverTable, .make = Make<COperatorPannel>};
const Stacking kRoomPrizes{.name = "CRoomReward", .dimming = kDimAlpha, .over = kOverTable, .make = Make<CRoomReward>};
// The only record on the `kResult` rung. Its `make` is written out because the board is built in
// two steps, which `Make` does not do.
const Stacking kResultBoard{.name = room::kResultBoardName,
                            .layer = Ladder::kResult,
                            .entrance = Entrance::kAtOnce,
                            .over = kOverTable,
                            .make = []() -> CPopuLayer* {
                                // The braces value-initialize the parameter, so the board starts
                                // without any real result.
                                CResultBoard* board = CResultBoard::create({});
                                // Loading is a separate call after `create`. A null board skips it
                                // and is returned as null.
                                if (board) board->LoadResultBoard();
                                return board;
                            }};
// Shares the `kPrompt` rung with `kUpdatePrompt`, which can be open over the table as well.
const Stacking kUpLevel{.name = room::kUpLevelBoardName,
                        .layer = Ladder::kPrompt,
                        .dimming = kDimAlpha,
                        .over = kOverTable,
                        .make = MakeEmpty<CRoomUpLevel>};

// What opens by itself.

const Stacking kStory{.name = CLandlordMainJuQing::kName,
                      .entrance = Entrance::kAtOnce,
                      .over = kOverLobby | kOverTable,
                      .opensByItself = true,
                      .make = Make<CLandlordMainJuQing>};
// `opensByItself` marks the popups that no button press brings up. This one may appear over the
// halls and the table, but its mask leaves out the login.
const Stacking kDailyReward{.name = CLoginReward::kName,
                            .dimming = kDimAlpha,
                            .over = kOverHalls | kOverTable,
                            .opensByItself = true,
                            .make = MakeEmpty<CLoginReward>};
// The only record with `kOverAny`, so the prompt is allowed on the login screen as well, which the
// other self-opening records do not cover.
const Stacking kUpdatePrompt{.name = "CLandlordUpdateVersion",
                             .layer = Ladder::kPrompt,
                             .dimming = kDimAlpha,
                             .over = kOverAny,
                             .opensByItself = true,
                             .make = MakeEmpty<CLandlordUpdateVersion>};
// Stays on the default rung, like `kDailyReward`, and has the same screens. `kUpdatePrompt` names
// a rung of its own.
const Stacking kMatchPrize{.name = "CLandlordGetReward",
                           .dimming = kDimAlpha,
                           .over = kOverHalls | kOverTable,
                           .opensByItself = true,
                           .make = MakeEmpty<CLandlordGetReward>};

// Tips.

const Stacking kTopTip{
    .name = kTopTipName, .layer = Ladder::kTopTip, .entrance = Entrance::kAtOnce, .back = OnBack::kPasses};

std::span<const Stacking* const> All() {
    // The compiler does not notice a popup that is declared and defined but absent from this list,
    // so a new one needs a line here as well. Code that walks the list must allow for `kTopTip`,
    // which sets neither `over` nor `make` and so carries their defaults. The array holds
    // addresses only, so it can be a compile-time constant whatever the records contain.
    static constexpr const Stacking* kAll[] = {
        &kQuitQuestion, &kGuestBoard,    &kAvatarConfirmation, &kPhoneLogin,    &kRegister,      &kForgotPassword,
        &kProfile,      &kAvatarChooser, &kBindAgent,          &kLevelBoard,    &kMasterRanking, &kExchange,
        &kExchangeTip,  &kAddress,       &kExchangeRules,      &kFirstRecharge, &kNotices,       &kActivity,
        &kHelp,         &kAnniversary,   &kLuckyWheel,         &kSlotMachine,   &kSlotHelp,      &kWebPay,
        &kStore,        &kPayChooser,    &kRankings,           &kSettings,      &kTipBoard,      &kRoomDesc,
        &kMatchInfo,    &kPlayerCard,    &kSeatProfile,        &kOperatorPanel, &kRoomPrizes,    &kResultBoard,
        &kUpLevel,      &kStory,         &kDailyReward,        &kUpdatePrompt,  &kMatchPrize,    &kTopTip,
    };
    // The span only points at the array, which must be static to outlive this call.
    return kAll;
}

}  // namespace popups
