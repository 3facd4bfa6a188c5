// The codes by which the main controller tells where the player is and how the session stands.
#pragma once

/// The screen that is up.
enum class SceneType : int {
    kNone = -1,
    kLogin = 0,
    kSumHall = 1,   ///< The lobby.
    kGameHall = 2,  ///< The room-level hall.
    kGameRoom = 3,
    kBiSai = 5,  ///< The match hall.
};

/// The screen that follows a hide animation or a preload.
enum class NextScene : int {
    kNone = 0,
    kGameRoom = 1,
    kBiSai = 2,
    kGameHall = 3,
    kSumHall = 4,
    kVisitorLogin = 5,  ///< Names a preload list only; it is a popup, so nothing is switched to.
    kLogin = 6,
};

/// The tags under which the screens' layers hang in the one scene.
inline constexpr int kLoginSceneTag = 10002;
inline constexpr int kSumHallTag = 10003;
inline constexpr int kGameHallTag = 10004;
inline constexpr int kBiSaiTag = 10005;
inline constexpr int kGameRoomTag = 10006;

enum class HallStatus : int { kConnected = 1, kLost = 2, kLoggingIn = 3, kLoggedIn = 4 };

enum class RoomStatus : int { kConnected = 1, kLost = 2, kConnecting = 5 };

/// The numbers are those of the setting "CurLoginType".
enum class LoginType : int { kNone = 0, kGuest = 1, kPhone = 2, kWeChat = 3, kFacebook = 4 };

enum class FacebookAuth : int { kNone = 0, kAsking = 1, kLoggingIn = 2, kError = 3, kCancelled = 4, kOther = 5 };

/// The channels through which the game is distributed.
inline constexpr int kPlatTypeAppStore = 100001;
inline constexpr int kPlatTypeDirect = 100002;
inline constexpr int kPlatTypeGooglePlay = 100003;

/// The tips' node names; a new tip replaces the one of its name.
inline constexpr char kStatusTipName[] = "AddTipMsg";
/// A status tip about the screen that shows: leaving the screen ends it.
inline constexpr char kScreenTipName[] = "ScreenTipMsg";
inline constexpr char kBusyTipName[] = "AddTipMsgInprocess";
inline constexpr char kLoginErrorTipName[] = "LoginTipNet";
inline constexpr char kTopTipName[] = "TopTipMsg";

/// How long most tips stay.
inline constexpr float kTipSeconds = 2.5f;
inline constexpr float kShortTipSeconds = 1.5f;

/// The names under which the controller finds open popups among the scene's children.
inline constexpr char kStorePopupName[] = "LandlordStore";
inline constexpr char kRankingPopupName[] = "RankListBoard";
