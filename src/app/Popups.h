// Every popup, board and tip of the game, declared once, whatever the screens it opens over: its name, its rung of the
// ladder, its dimming, what the back key does to it and over which screens it can be open (see `foundation/Ladder.h`).
// Open one with `OpenOnLadder(CLandlordStore::create(), popups::kStore)`. The controller hands the list to the ladder
// at start-up.
#pragma once

#include <span>

#include "foundation/Ladder.h"

namespace popups {

// The login scene.
extern const Stacking kQuitQuestion;
extern const Stacking kGuestBoard;
extern const Stacking kAvatarChooser;
extern const Stacking kAvatarConfirmation;
extern const Stacking kPhoneLogin;
extern const Stacking kRegister;
extern const Stacking kForgotPassword;

// The lobby.
extern const Stacking kProfile;
extern const Stacking kBindAgent;
extern const Stacking kLevelBoard;
extern const Stacking kMasterRanking;
extern const Stacking kExchange;
extern const Stacking kExchangeTip;
extern const Stacking kAddress;
extern const Stacking kExchangeRules;
extern const Stacking kFirstRecharge;
extern const Stacking kNotices;
extern const Stacking kActivity;
extern const Stacking kHelp;
extern const Stacking kAnniversary;
extern const Stacking kLuckyWheel;
extern const Stacking kSlotMachine;
extern const Stacking kSlotHelp;
extern const Stacking kWebPay;

// The halls.
extern const Stacking kStore;
extern const Stacking kPayChooser;
extern const Stacking kRankings;
extern const Stacking kSettings;
extern const Stacking kTipBoard;
extern const Stacking kRoomDesc;
extern const Stacking kMatchInfo;

// The table.
extern const Stacking kPlayerCard;
extern const Stacking kSeatProfile;
extern const Stacking kOperatorPanel;
extern const Stacking kRoomPrizes;
extern const Stacking kResultBoard;
extern const Stacking kUpLevel;

// What opens by itself.
extern const Stacking kStory;
extern const Stacking kDailyReward;
extern const Stacking kUpdatePrompt;
extern const Stacking kMatchPrize;

// Tips.
extern const Stacking kTopTip;

/// All of the above.
std::span<const Stacking* const> All();

}  // namespace popups
