// The names of the layout files, as the controller and the layout builders take them, and which of them the
// controller loads at start-up.
#pragma once

namespace layout {

// Loaded at start-up.
inline constexpr char kGameResult[] = "GameResultScene.json";
inline constexpr char kBiSai[] = "LandlordBiSai.json";
inline constexpr char kGameHall[] = "LandlordGameHall.json";
// Read both by the game room's builders and by those that take a seat index.
inline constexpr char kGameRoom[] = "LandlordGameRoom.json";
inline constexpr char kLoginBoard[] = "LandlordLoginBoard.json";
inline constexpr char kRoomPlayerInfo[] = "LandlordRoomPlayerInfo.json";
inline constexpr char kSumHall[] = "LandlordSumHall.json";
// This file has no builders of its own, nor do those from kGongGao to kEnterRoomTip; a screen
// passes the constant to a builder that takes any file.
inline constexpr char kJuQing[] = "QuickJuQing.json";
inline constexpr char kRoomSetting[] = "RoomSetting.json";
inline constexpr char kGongGao[] = "LandGongGao.json";
inline constexpr char kHelpBoard[] = "LandlordHelpBoard.json";
inline constexpr char kStore[] = "LandlordStore.json";
inline constexpr char kUserInfo[] = "LandlordUserInfo.json";
inline constexpr char kRankingBoard[] = "LandRankingBoard.json";
inline constexpr char kLevelBoard[] = "LandlordLevelBoard.json";
inline constexpr char kPay[] = "PayScene.json";
inline constexpr char kUpdateTip[] = "UpdateTipScene.json";
inline constexpr char kDuiHuan[] = "LandlordDuiHuan.json";
inline constexpr char kAddressRegist[] = "AddressRegist.json";
inline constexpr char kGetReward[] = "GetRewardScene.json";
inline constexpr char kRoomUpLevel[] = "RoomUpLevel.json";
// The string is what names the file, and its spelling differs from the constant's, so neither can
// be worked out from the other.
inline constexpr char kBindAgent[] = "BingAgenScene.json";
inline constexpr char kEnterRoomTip[] = "EnterRoomTip.json";

// Declaring a constant above does not load its file; it must also stand in this list, which now
// holds all 23 of them. The array takes its length from the entries, so adding one needs no count
// changed.
inline constexpr const char* kStartupLayouts[] = {
    kGameResult,  kBiSai,   kGameHall,      kGameRoom,  kLoginBoard,  kRoomPlayerInfo, kSumHall,      kJuQing,
    kRoomSetting, kGongGao, kHelpBoard,     kStore,     kUserInfo,    kRankingBoard,   kLevelBoard,   kPay,
    kUpdateTip,   kDuiHuan, kAddressRegist, kGetReward, kRoomUpLevel, kBindAgent,      kEnterRoomTip,
};

/// Loaded at start-up only before the first login.
inline constexpr char kVisitorLogin[] = "VisitorLoginBoard.json";

// Loaded by their screens on first use.
inline constexpr char kRoomDesc[] = "LandRoomDescBoard.json";
// The files in this group are not in kStartupLayouts, so a screen must have its file loaded before
// it asks a builder for a node from it.
inline constexpr char kAlter[] = "AlterScene.json";
inline constexpr char kForgetPassword[] = "ForgetPassWord.json";
inline constexpr char kPhoneLogin[] = "PhoneLogin.json";
inline constexpr char kRegister[] = "RegisterScene.json";
inline constexpr char kRankingExp[] = "LandRankingExp.json";
inline constexpr char kDialog[] = "LandComDialog.json";
inline constexpr char kLuckTurn[] = "LuckTurn.json";
// A separate file from kUserInfo, which is loaded at start-up; node names are not shared between
// the two.
inline constexpr char kUserInfoNew[] = "LandlordUserInfoNew.json";

}  // namespace layout
