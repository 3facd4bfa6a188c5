// The main controller: it runs the main loop, switches the screens, shows tips, keeps layouts and texture packs, and is
// the store that the protocol's handlers write and the screens read. Process-wide; engine thread only.
#pragma once

#include <cstdint>
#include <ctime>
#include <deque>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app/MainRecords.h"
#include "app/MainTypes.h"
#include "engine/Geometry.h"
#include "foundation/Ladder.h"
#include "foundation/LayoutNodeMap.h"
#include "protocol/Records.h"

namespace engine {
class HttpClient;
class ImageView;
class Node;
class Sprite;
class Texture;
struct HttpResponse;
}  // namespace engine

class CLandBiSai;
class CLandGameHall;
class CLandlordGameRoom;
class VantaProcessHUD;
class CLandSceneBase;
class CLandSumHall;

class CLandVantaMain {
public:
    /// Made on first use.
    static CLandVantaMain* instance();
    /// Part of the application's shutdown, while the engine is still there. The next `instance` starts afresh.
    static void destroyInstance();

    ~CLandVantaMain();
    CLandVantaMain(const CLandVantaMain&) = delete;
    CLandVantaMain& operator=(const CLandVantaMain&) = delete;

    // Start-up (VantaMainStartup.cpp).
    void VantaStartup();
    void InitProtocals();
    void InitGame();
    void InitResolution();
    /// Lets the files of a downloaded update win over the shipped ones.
    void InitResolutionV2(const std::string& downloadFolder);
    void UpdateResolution(const engine::Size& designSize);
    void InitTimerGlob();
    void InitPlatInfo();
    void LoadPosMapAsync();
    void LoadPosMap();
    void LoadPokerCard();
    void cleanOnlineCache();
    void StartScene();
    bool LoadComplete() const { return m_loadComplete; }

    // The main loop and the session (VantaMainSession.cpp).
    void LoopGameTimer(float elapsed);
    void EnterBackground();
    void EnterForeground();
    void OnNetworkTypeChange();
    HallStatus GetHallLoginStatus() const { return m_hallLoginStatus; }
    /// Being logged in also stores the login type for the next start.
    void SetHallLoginStatus(HallStatus status);
    RoomStatus GetRoomLoginStatus() const { return m_roomLoginStatus; }
    void SetRoomLoginStatus(RoomStatus status) { m_roomLoginStatus = status; }
    void SetLastLoginType(LoginType type) { m_lastLoginType = type; }
    /// The one entry for every login. One asked for before the hall is reached goes out when it is.
    void LoginGameByType(LoginType type);
    /// A login that waits for the next connection to the hall, with nothing sent on the one that is up; for when
    /// that one is being closed.
    void LoginOnNextConnection(LoginType type);
    void LoginGameVisitor();
    std::string GetUUID() const;
    std::string GetDeviceName() const;

    // Screens (VantaMainScreens.cpp). `GoTo...` always switches; `Enter...` does unless that screen is already up.
    SceneType GetSceneType() const { return m_sceneType; }
    CLandSceneBase* GetCurScene() const { return m_curScene; }
    /// Each is null unless that screen is the current one.
    CLandSumHall* GetSumHallScene() const;
    CLandGameHall* GetGameHallScene() const;
    CLandBiSai* GetBiSaiScene() const;
    CLandlordGameRoom* GetRoomScene() const;
    void GoToLoadingScene();
    void GoToSumHallScene();
    void GoToGameHallScene();
    void GoToGameRoomScene();
    void GoToBiSaiScene();
    /// The first switch, at start-up.
    void EnterLoadingScene();
    void EnterLoginScene();
    void EnterSumHallScene();
    void EnterGameHallScene();
    void EnterGameRoomScene();
    void EnterBiSaiScene();
    /// Switches to `m_nextSceneType`.
    void enterNextScene();
    void DirectNextScene(NextScene next);
    void JugleEnterGameRoom(bool withAnimation);
    void JugleEnterSumHall(bool withAnimation);
    /// The hall that every way out of the table goes back to: the match hall for a table reached from there, else the
    /// room-level hall.
    NextScene HallBeforeTable() const { return m_hallBeforeTable; }
    /// A screen calls this when its hide animation ends.
    void PreLoadedAnimCallBack();
    void WelcomeBroadMsg();
    void ClearMemoryCache();

    // News for whichever screen is up (VantaMainNotices.cpp).
    /// The back key.
    void ExitGame(int code);
    void HandleMatchStart();
    void MatchOver();
    void UpdateMoneyUser(int money);
    /// The running match's time left, as the server last gave it, counted on since. Below 0 once the match is over.
    int MatchSecondsLeft() const;
    /// The server's word on the time left, from the hall or from the match's table.
    void SetMatchSecondsLeft(int seconds);
    void StartBroadcast();
    void UpdateKaiGuan();
    /// A ranking list of that kind (`CLandRankingBoard::Type`) has arrived: an open board shows it.
    void UpdateXianShiRankList(int type);
    /// Shows a pending daily reward once, outside the login scene.
    void ShowLoginReward();
    void OnHandleBuyReply() {}
    void OnHandleReceiveReward() {}
    void OnHandleReceiceRankList() {}
    void OnHandleGetGift() {}
    void OnlineUpdateCallBack() {}
    void loadTestData() {}

    // Tips (VantaMainTips.cpp). A time of 0 keeps a status or busy tip until it is removed.
    /// Also ends a busy tip.
    void AddTipMsg(const std::string& text, float seconds);
    /// On the current screen's layer, so that it leaves with it.
    void AddTipMsgParent(const std::string& text, float seconds);
    /// Over everything, as a status tip, in its place; it goes when the player leaves the screen that it is about.
    void AddScreenTipMsg(const std::string& text, float seconds);
    void AddTipMsgInprocess(const std::string& text, float seconds);
    /// Nothing in the login scene, which shows the login's state itself.
    void AddNetConnectError(const std::string& text, float seconds);
    /// The server's reason for refusing a login, on every screen, the login scene too: it stays over whatever screen
    /// comes next for its time, and that screen is a guest's.
    void ShowLoginRefusal(const std::string& text);
    void AddTopTipMsg(const std::string& text, float seconds);
    /// The top tip that says by which way the player has logged in. A guest login that stands in for a refused one
    /// says that this is a guest account, and a refused phone login opens its form again over the lobby.
    void ShowLoginTip();
    void DeleteTipMsg(const std::string& name);

    // Layouts (VantaMainLayouts.cpp). A file is tried once; its map then stays where it is.
    void LoadPosMapFile(const std::string& fileName);
    /// Empty for a file that was never loaded.
    const LayoutNodeMap& GetJsonValueByName(const std::string& fileName) const;
    const LayoutNodeMap& GetSumHallJsonValue() const;
    const LayoutNodeMap& GetGameRoomJsonValue() const;
    const LayoutNodeMap& GetGameReslutJsonValue() const;
    const LayoutNodeMap& GetGameHallJsonValue() const;
    const LayoutNodeMap& GetBiSaiJsonValue() const;
    const LayoutNodeMap& GetRoomSettingJsonValue() const;
    const LayoutNodeMap& GetRoomPlayerInfoJsonValue() const;
    const LayoutNodeMap& GetLoadingSceneJsonValue() const;
    const LayoutNodeMap& GetMainJuQingJsonValue() const;
    void LoadLandRoomDescJsonPos();
    void LoadSumHallJsonPos();
    void LoadGameRoomJsonPos();
    void LoadGameHallJsonPos();
    void LoadAlterSceneJsonPos();
    void LoadGameReslutJsonPos();
    void LoadBiSaiJsonPos();
    void LoadRoomSettingJsonPos();
    void LoadRoomPlayerInfoJsonPos();
    void LoadLoadingSceneJsonPos();
    void LoadMainJuQingJsonPos();
    void LoadForgetSceneJsonPos();
    void LoadPhoneLoginJsonPos();
    void LoadRegisterSceneJsonPos();

    // Texture packs and preloading (VantaMainTextures.cpp). An empty folder is "Pack/"; `packed` chooses ".pvr.ccz"
    // over ".png". A pack has a flag, not a count: one unload undoes any number of loads.
    void LoadPackTexture(const std::string& name, const std::string& folder = "", bool packed = true);
    void UnLoadPackTexture(const std::string& name, const std::string& folder = "");
    void RemoveSpriteTexture(engine::Sprite* sprite);
    void RemoveSpriteTexture(engine::Texture* texture);
    void LoadSpriteTexture(engine::Sprite* sprite);
    void RemoveImageViewTexture(engine::ImageView*) {}
    /// Loads the packs of `m_nextSceneType` in the background.
    void PreLoadSceneResource(bool switchWhenDone);
    void PreLoadResources(const std::vector<loadResInfo_t>& resources, bool switchWhenDone);
    void PreLoadedCallBack();
    void PreLoadedCallBackDep(engine::Texture* texture);
    void PreLoadBiSai();
    void PreLoadGameHall();
    void PreLoadGameRoom();
    void PreLoadSumHall();
    void PreLoadLoading();
    void InitGameRoomPreLoad();
    void PlayLoadingAnim();

    // The avatar upload (VantaMainAvatar.cpp).
    /// Sends the local player's own picture, or marks it wanted while the client is not ready.
    void PushUserHeaderImg();
    void onPostCompleted(engine::HttpClient* client, const engine::HttpResponse* response);

    // Small services (VantaMain.cpp).
    std::string GetGameName() const;
    /// The frame of a rank digit; empty for anything but 0 to 9.
    std::string GetNumImage(int digit) const;
    int GetZengSongMoney(const std::string& productId) const;
    void OnRemoveMyGift(int id);
    /// Opens the page on which the player can rate the game.
    void HaoPing();
    void SetSystemMesssage(const std::string& text) { m_systemMessage = text; }
    std::string GetSystemMessage() const { return m_systemMessage; }
    /// Starts a password reset, for the number in `m_changePasswdPhone`; an empty password ends it.
    void SetChangePasswd(const std::string& password) { m_changePasswd = password; }
    std::string GetChangePasswd() const { return m_changePasswd; }

    // Screens and start-up.
    SceneType m_sceneType = SceneType::kLogin;
    CLandSceneBase* m_curScene = nullptr;  ///< Owned by the scene.
    NextScene m_nextSceneType = NextScene::kNone;
    bool m_loadComplete = false;
    bool m_firstVisitor = false;
    LobbyFirsts m_lobbyFirsts;
    engine::Size m_designSize;
    std::string m_soundDir;

    // The session. Times are wall-clock seconds.
    HallStatus m_hallLoginStatus = HallStatus::kLost;
    RoomStatus m_roomLoginStatus = RoomStatus::kLost;
    LoginType m_lastLoginType = LoginType::kNone;
    bool m_kickedOut = false;  ///< The account has logged in elsewhere: the network rests until the next login.
    std::time_t m_lastNetWarnTime = 0;
    std::time_t m_lastHallConnectTime = 0;
    std::time_t m_backgroundTime = 0;
    std::time_t m_foregroundTime = 0;

    // The account.
    facebookLogin_t m_facebookLogin;
    FacebookAuth m_facebookAuthState = FacebookAuth::kNone;
    std::string m_changePasswd;
    std::string m_changePasswdPhone;
    std::optional<PhoneAccount> m_pendingRegistration;
    AvatarUpload m_avatarUpload;
    bool m_showLoginTip = false;
    /// The login that the server refused last, until the guest login that stands in for it has been announced.
    LoginType m_refusedLogin = LoginType::kNone;
    bool m_kickedFromRoom = false;  ///< For not getting ready.
    NextScene m_hallBeforeTable = NextScene::kGameHall;

    // Configuration.
    PlatInfo m_platInfo;
    FeatureSwitches m_kaiGuan;
    bool m_kaiGuanReceived = false;
    int m_directPlayMode = 0;                   ///< When not 0, the table has no buy and exit buttons.
    std::map<int, std::string> m_updateUrlMap;  ///< By channel.
    std::string m_systemMessage;

    // The shop.
    std::string m_serverAddress;  ///< The payment address that purchase reports name.
    PendingPay m_pendingPay;
    std::vector<buyTask_t> m_payTaskList;
    StoreBonuses m_zengSong;
    std::vector<duiHuanInfo_t> m_duiHuanList;
    int m_duiHuanIndex = 0;

    // Rankings.
    RankingList m_rankingList;
    RankingList m_xunBuSiRankingList;
    MasterList m_masterList;
    MatchRanking m_matchRanking;

    // Matches.
    int m_hallMatchLeftTime = -1;        ///< As the server last gave it; see `MatchSecondsLeft`.
    std::int64_t m_hallMatchLeftAt = 0;  ///< When it did, in ticks.
    int m_hallMatchState = -1;           ///< The room level of the running match; 0 when none runs, -1 when it is over.
    int m_hallMatchBaseChip = -1;
    std::map<int, matchListInfo_t> m_matchList;
    std::map<matchRewardKey_t, std::vector<matchRewardListInfo_t>> m_matchRewardMap;
    std::map<matchRewardKey_t, int> m_matchSignUpMap;  ///< 1 when signed up.
    std::vector<matchRewardSelfList_t> m_myGiftList;
    std::vector<matchOtherRewardList_t> m_otherRewardList;

    // Rewards and notices.
    std::deque<boardMsg_t> m_broadcastQueue;  ///< Shared by all tickers, so each message is shown once.
    LuckTurnInfo m_luckTurn;
    PendingLoginReward m_loginReward;
    Anniversary m_zhouNianQing;

    // Resources.
    std::vector<std::string> m_roomBgList;  ///< Indexed by the setting "SceneBG", as are the previews.
    std::vector<std::string> m_roomBgPreviewList;
    std::vector<faceDefine_t> m_otherFaceList;
    std::vector<faceDefine_t> m_selfFaceList;
    std::map<std::string, int> m_packLoaded;                         ///< 1 when loaded or asked for.
    std::map<SceneType, std::vector<std::string>> m_screenPreloads;  ///< The pictures that `PreLoadBiSai`... wait for.

private:
    CLandVantaMain();

    void ShowLayer(SceneType type);
    void SwitchTo(SceneType type);
    void Enter(SceneType type);
    void LeaveFor(NextScene next, bool withAnimation);
    void ConnectToRoom();
    void StampWatchdog();
    void SendLogin(LoginType type);
    void LoadStartupLayouts();
    void PreLoadScreen(SceneType type);
    /// At the table, moves the tip off the buttons.
    VantaProcessHUD* PlaceTip(VantaProcessHUD* hud);

    std::map<std::string, LayoutNodeMap> m_layoutMaps;
    LayoutNodeMap m_emptyLayoutMap;

    int m_preloadDone = 0;
    int m_preloadTotal = 0;
    bool m_preloadSwitch = false;
    std::map<SceneType, std::size_t> m_screenPreloadsDone;
};

/// The factor by which a hand spreads its cards on this screen's shape.
extern float splitCardScale;

/// A server text in the player's script: member "CN" or "HFN" of a JSON object, and any other text as it is.
std::string GetInternalString(const std::string& serverText);

/// The English ordinal suffix: "st", "nd" and "rd" after 1, 2 and 3 outside the teens (21st, 112th), else "th".
std::string GetShortRankingString(int rank);

bool IsFaceBookUrl(const std::string& url);

/// Shows the loading spinner.
void LoadingAnim(engine::Node* unused);

// The platform's notifications.
void NetWorkChangePlatDiff(int unused);
void MWOnEnterFriendRoom(int unused);

// The hand of cards reaches the game room through these; without a room they do nothing.
int UserOutCardOnRelease(int action);
void SendAfterDone();
void SendOneCardDone();
