// The command ids of the game-server protocol, shared by the client and the stand-in server. The two directions number
// independently: request 1304 or 1312 has nothing to do with the reply of that number. Bodies: docs/protocol.md.
#pragma once

#include <cstdint>

namespace protocol {

/// The port of the router, which tells the client where the hall is.
inline constexpr std::uint16_t kRouterPort = 20201;
inline constexpr int kClientVersion = 6916;

/// Client to server.
enum class Request : std::uint32_t {
    // Session and account, on the hall connection unless said otherwise.
    kHeartbeatAnswer = 1,  ///< On the connection that the heartbeat came from.
    kHandshake = 2,
    kEcho = 257,
    kGuestLogin = 259,
    kFacebookLogin = 278,
    kRoomLogin = 289,  ///< On the room connection.
    kChangeUserInfo = 290,
    kBindAccount = 291,
    kPhoneLogin = 292,
    kResetPassword = 293,
    kSendSmsCode = 296,
    kRegisterAccount = 305,
    kSwitches = 307,
    kPreInfo = 308,
    kChangeUserInfoJson = 309,
    kHallAddress = 1025,

    // Halls, shop, matches and rewards, on the hall connection.
    kRecharge = 1119,
    kRoomAddress = 1123,
    kQuickStart = 1124,
    kRechargeFromServer = 1128,
    kVersion = 1139,
    kPayCallback = 1304,
    kWebPayUrl = 1312,
    kPurchaseReport = 1313,
    kBindAgent = 1549,
    kMatchState = 1550,
    kExchangeList = 1551,
    kExchangeItem = 1552,
    kMatchList = 1553,
    kMatchPrizeTable = 1554,
    kClaimPrize = 1555,
    kOwnPrizes = 1556,
    kOthersPrizes = 1557,
    kOnlineCount = 1558,
    kPersonalInfo = 1559,
    kRanking = 1560,
    kMatchSignUp = 1568,
    kMatchSignUps = 1569,
    kMatchWithdraw = 1570,
    kXunBuSiRanking = 1571,
    kClientVersion = 1572,
    kAnniversaryReward = 1574,
    kReportAvatar = 1584,
    kWheelSpin = 1586,
    kMasterRanking = 1587,
    kChat = 10597,

    // The table, on the room connection.
    kReady = 6401,
    kBidScore = 6402,
    kPlay = 6403,
    kPass = 6404,
    kAutoPlay = 6406,
    kGrabLandlord = 6407,
    kEnterTable = 6410,
    kFace = 6511,
    kChangeTable = 6513,
};

/// Server to client, asked for or pushed.
enum class Reply : std::uint32_t {
    // Session.
    kHeartbeat = 0,  ///< Answered in the network pass; never dispatched.
    kHandshake = 2,
    kEcho = 257,
    kRedirect = 275,
    kNeedBind = 288,
    kRoomLogin = 289,
    kKick = 295,
    kRoomKick = 10601,
    kHallAddress = 1025,
    kRoomAddress = 1123,

    // Login.
    kLoginResult = 272,
    kAccountData = 274,
    kPreInfo = 308,
    kLoginServerCode = 1297,
    kLoginJson = 1314,
    kPersonalInfo = 1559,

    // Configuration.
    kSwitches = 307,
    kRoomLevels = 1136,
    kVersion = 1139,
    kWildEnterLimits = 1312,

    // Account management.
    kChangeUserInfo = 290,
    kRegisterOrBind = 291,
    kResetPassword = 293,
    kChangeUserInfoJson = 309,
    kBankAccount = 1118,
    kWalletBinding = 1121,
    kChangeName = 1296,
    kBuy = 1298,
    kChangeSex = 1301,
    kAgentInfo = 1548,
    kBindAgent = 1549,
    kReportAvatar = 1584,

    // Shop and exchange.
    kRecharge = 1119,
    kWebPayUrl = 1129,
    kRechargePushed = 1130,
    kPurchaseBonuses = 1138,
    kExchangeList = 1551,
    kExchangeItem = 1552,
    kFirstRecharge = 1573,

    // Seats and spectators.
    kRoomUserData = 6480,
    kReconnectState = 6484,
    kTableSnapshot = 6485,
    kUserEnter = 6486,
    kUserReady = 6487,
    kUserLeave = 6506,
    kViewerList = 6514,
    kViewerEnter = 6515,
    kViewerLeave = 6516,

    // A hand.
    kPlayAck = 6403,
    kPassAck = 6404,
    kGrabTurn = 6488,
    kPlay = 6489,
    kPass = 6490,
    kAutoPlay = 6492,
    kGameStart = 6493,
    kBidTurn = 6494,
    kLandlordKnown = 6495,
    kDeal = 6503,
    kMultiplier = 6507,
    kCanPlay = 6508,
    kWildCards = 10594,

    // Its result, and other events at the table.
    kHandResult = 6496,
    kRoomMatchInfo = 6509,
    kRoomMatchOver = 6510,
    kFace = 6511,
    kLevelUp = 6512,
    kRoomUserRanking = 10593,
    kGameOver = 10595,
    kChat = 10597,
    kTaskPattern = 10598,
    kSpecialTask = 10599,
    kRoomMessage = 10600,

    // Rankings.
    kMatchWinners = 1137,
    kMatchRanking = 1300,
    kRanking = 1560,
    kXunBuSiRanking = 1571,
    kMasterRanking = 1587,

    // Matches and prizes.
    kMatchSwitch = 1132,
    kMatchStarted = 1133,
    kMatchOver = 1134,
    kMatchRewardPaid = 1299,
    kMatchState = 1550,
    kMatchList = 1553,
    kMatchPrizeTable = 1554,
    kClaimPrize = 1555,
    kOwnPrizes = 1556,
    kOthersPrizes = 1557,
    kMatchSignUp = 1568,
    kMatchSignUps = 1569,
    kMatchWithdraw = 1570,

    // Rewards, broadcasts and notices.
    kSystemMessage = 1115,
    kSystemMessageWithVersion = 1127,
    kServerNotice = 1135,
    kSmallReward = 1302,
    kDailyReward = 1303,
    kLoginStreak = 1304,
    kOnlineCount = 1558,
    kPrizeWinner = 1561,
    kAnniversaryReward = 1574,
    kAnniversaryInfo = 1575,
    kWheelInfo = 1585,
    kWheelSpin = 1586,
};

/// The connection that a reply belongs to. One that comes over the other connection is a stray, and is dropped: a room
/// server has no say in the hall's login, nor the hall in a hand.
enum class Carrier { kHall, kRoom, kEither };

constexpr Carrier CarrierOf(Reply reply) {
    switch (reply) {
        case Reply::kHeartbeat:
        case Reply::kHandshake:
        case Reply::kEcho:
        case Reply::kRedirect:
        case Reply::kNeedBind:
        case Reply::kKick:
        case Reply::kRoomMatchOver:  // A prize goes to the table when the player sits at one, else to the hall.
        case Reply::kChat:
        case Reply::kRoomAddress:  // Asked for in the hall, and a refusal of the room may come to a table.
        case Reply::kViewerLeave:  // Also when a viewer asks the hall for a room of their own.
            return Carrier::kEither;

        case Reply::kRoomLogin:
        case Reply::kRoomKick:
        case Reply::kRoomUserData:
        case Reply::kReconnectState:
        case Reply::kTableSnapshot:
        case Reply::kUserEnter:
        case Reply::kUserReady:
        case Reply::kUserLeave:
        case Reply::kViewerList:
        case Reply::kViewerEnter:
        case Reply::kPlayAck:
        case Reply::kPassAck:
        case Reply::kGrabTurn:
        case Reply::kPlay:
        case Reply::kPass:
        case Reply::kAutoPlay:
        case Reply::kGameStart:
        case Reply::kBidTurn:
        case Reply::kLandlordKnown:
        case Reply::kDeal:
        case Reply::kMultiplier:
        case Reply::kCanPlay:
        case Reply::kWildCards:
        case Reply::kHandResult:
        case Reply::kRoomMatchInfo:
        case Reply::kFace:
        case Reply::kLevelUp:
        case Reply::kRoomUserRanking:
        case Reply::kGameOver:
        case Reply::kTaskPattern:
        case Reply::kSpecialTask:
        case Reply::kRoomMessage:
            return Carrier::kRoom;

        default:
            return Carrier::kHall;
    }
}

}  // namespace protocol
