// The table: the screen on which hands are played and watched. The scene owns it, and keeps it, hidden, between visits.
//
// The protocol client writes each event into the table state and then calls the room's `on...` handler for it, so a
// payload carries only what that state does not hold. A "seat" is a local seat: 1 is at the bottom, 2 on the right and
// 3 on the left.
#pragma once

#include <array>
#include <cstdint>
#include <ctime>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app/SceneBase.h"
#include "engine/Ref.h"
#include "protocol/PlayerRecords.h"
#include "room/PlayerResult.h"
#include "rules/Card.h"
#include "widgets/BroadcastTicker.h"

namespace engine {
class ArmatureDisplay;
class Button;
class Label;
class ListView;
class Sprite;
class Texture;
class Widget;
enum class ArmatureEvent;
}  // namespace engine

class CardSprite;
class CCardManager;
class CCoinNode;
class CLandTimerClock;
class CLandVantaPlayer;
class kfSVar;

enum class User_Iden_s { kFarmer, kLandlord };
enum class User_Sex_s { kMan, kWoman };

class CLandlordGameRoom : public CLandSceneBase {
public:
    /// What the four play buttons ask for; each has its action as its tag.
    enum PlayAction : int { kPass = 0, kPlay = 1, kReselect = 2, kHint = 3 };

    /// The assets of one of the four figures.
    struct RoleLook {
        std::string picture;
        std::string folder;
        std::string idleArmature;
        std::string playArmature;
    };

    static constexpr int kChangeTableSeconds = 3;
    /// The rank of a player who has not yet finished a hand of the match.
    static constexpr int kNoMatchRank = -1;

    // Life cycle and leaving (LandlordGameRoom.cpp).

    /// Adds the room to the scene. Null when it cannot be built.
    static CLandlordGameRoom* createLayer(engine::Scene* scene);
    /// Starts decoding the pictures that building the room needs, while the screen before it slides away.
    static void PrefetchPictures();
    CLandlordGameRoom();
    ~CLandlordGameRoom() override;
    bool init() override;
    void cleanup() override;
    /// Hiding the room ends the visit.
    void setVisible(bool visible) override;
    void OnReturnCallBack(int code) override;
    void playHideAnim() override;
    void QuitRoom();
    /// The player asks to leave: between hands, as a spectator, or with the room server away, the room is left for
    /// the room-level hall; during a hand that the server runs, a tip says why not. The menu's tip is the plain
    /// one, the back key's the top one.
    void AskToLeave(bool topTip);
    void onKickOut();
    /// Clears the table for the state that the reconnection brings back.
    void EnterForground();
    /// Carries what the local player won and lost at the table over to their own records.
    void SynsMyselfData();
    /// The room server has taken the login again: the tip that said the table was cut off goes.
    void OnRoomOnline();
    void SetRoomLevel(int level) { m_roomLevel = level; }
    int GetRoomLevel() const { return m_roomLevel; }

    // The table's fixed face, and touches on it (GameRoomView.cpp).

    void InitCommonView() override;
    /// Replaces the background.
    void ChangeScene(const std::string& path);
    void UpdateRoomBaseChip();
    /// Shows the multiplier.
    void UpdateRoomBaseTime();
    /// Where a tip of that size shows: the middle of the screen, or above the buttons that lie there.
    engine::Vec2 PlaceForTip(engine::Size box);
    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;

    // The seats, and the time between hands (GameRoomSeats.cpp).

    /// Null for anything but a seat.
    CLandVantaPlayer* GetPlayerClass(int seat) const;
    /// The same, building the seat's view when there is none yet.
    CLandVantaPlayer* _initPlayer(int seat);
    /// 0 when that user does not sit here.
    int _converUserToSeat(int userId) const;
    void onEnterRoomSuccess(kfSVar& table);
    void onUserEnter(kfSVar& player);
    void onUserGameOtherInfo(kfSVar& profile);
    void onUserGameOtherInfoShort(kfSVar& achievements);
    void onUserExit(kfSVar& event);
    void onUserReady(kfSVar& event);
    void requestReady();
    void AddReadyBtn();
    void UpdateMoney() override;
    void ClearUserCard();
    void resetGameTable();
    void resetGameTableAll();
    /// Locks the change-table button for that long.
    void StartChangeChangeTable(int seconds);
    void NextChangeTableTimer();

    // The deal, the bottom cards and the start of the play (GameRoomDeal.cpp).

    void onSendCard();
    /// One more card of the deal has arrived.
    void UpdatePlayerSendLeftCard();
    void AfterSendCard();
    void onStartGame();

    // The bidding (GameRoomBidding.cpp).

    void onCallLandlord(kfSVar& turn);
    void onGrabLandlord(kfSVar& turn);
    /// Takes away the bid or grab buttons.
    void hideJiaoFenBtn();

    // The play (GameRoomPlay.cpp).

    void onMyselfOutCard(kfSVar& turn);
    /// Takes a `PlayAction`. 0 when it was refused, else 1.
    int OnUserActionOnCard(int action);
    void onUserOutCard();
    void onUserPass();
    void HideOutCardButton();
    /// The countdown goes on unseen.
    void HideClock();
    /// The server has answered the own play or pass.
    void StopActionTimeOut();
    /// Asks the server to switch auto-play over.
    void RoomTuoGuan();
    void onUserAI(kfSVar& event);

    // The figures (GameRoomRoles.cpp).

    static RoleLook GetTextureByRole(User_Iden_s identity, User_Sex_s sex);

    // The end of a hand (GameRoomResult.cpp).

    void onGameOver();
    void OnUpLevel(kfSVar& event);

    // The rebuild after a reconnection (GameRoomReconnect.cpp).

    void onReconnected();

    // Emotes and spectators (GameRoomSocial.cpp).

    /// A target of 0 means a face of the sender's own.
    void ReceiveUserSendFace(int senderId, int targetId, int face);
    void UserSendFace(int targetId, int face);
    void OnViewerEnter(const landlordMasterItem_t& viewer);
    void OnViewerLeave(int userId);
    void ResetViewerBoard();

    // The ticker and the match line (GameRoomNotices.cpp).

    void StartBroadCast() override { m_ticker.StartBroadCast(); }
    void OnHallMatchStart() override;
    void OnHallMatchOver() override { HideNoticeMatch(); }
    void onMatchOver() { HideNoticeMatch(); }
    void OnUpdateXianShiInfo(kfSVar& match);

    // Events for which this table shows nothing.

    void onUserRanking(kfSVar& /*event*/) {}
    /// The wild face is known: the own hand marks its wild cards, and the top panel names the face.
    void onRoomLaiZi(kfSVar& /*event*/) { ShowWildFace(); }
    void onSendFace(kfSVar& /*event*/) {}
    void onUserTextChat(kfSVar& /*event*/) {}
    void onSpecTask(kfSVar& /*event*/) {}
    void onTaskType(kfSVar& /*event*/) {}
    void onRoomReceiveMsg(kfSVar& /*event*/) {}
    void ShowRoomSetting() {}
    void ShowRewardPannel() {}

    bool m_changeTableAllowed = true;
    std::int16_t m_changeTableCountdown = kChangeTableSeconds;

    /// Whether an action would reach the room server now. If not, the table says so until `OnRoomOnline`, and the
    /// action is not taken, so that nothing is shown as done that the server never saw.
    bool ReachesServer();

private:
    using Phase = engine::TouchPhase;
    using BottomCards = std::array<Card, kBottomCards>;
    using FigureCache = std::map<std::string, engine::ArmatureDisplay*>;

    /// What shows a seat's role. The figures hang in the sprite, whose own picture is never seen.
    struct Role {
        engine::Sprite* sprite = nullptr;
        RoleLook look;
        engine::ArmatureDisplay* idle = nullptr;
        engine::ArmatureDisplay* playing = nullptr;
        FigureCache idleCache;
        FigureCache playingCache;
    };

    struct Settlement {
        std::array<playerResult_t, kSeatCount> rows;
        int totalMultiple = 0;
        int bidMultiple = 0;
        int bombMultiple = 0;
        int springMultiple = 0;
    };

    // LandlordGameRoom.cpp
    void LoadTexture();
    void UnloadTexture();
    void RecordPos();
    void RecoverPos();
    void playShowAnim();
    void ReEnterRoom() { EnterForground(); }
    void EndVisit();
    /// Drops whatever a hand has left on the screen or under way, the seats aside.
    void ForgetHand();
    void OnExitRoom(engine::Widget* sender, Phase phase);

    // GameRoomView.cpp
    void AddBackground();
    void AddDesk();
    void AddCornerButtons();
    void AddTopPanel();
    /// Between hands a player may leave and has nothing to sort; during one it is the other way round.
    void ShowCornerButtons(bool handRunning);
    void EnableTouchOnce();
    void DoubleClickCheck() { m_waitSecondTap = false; }
    void OnEventDoubleClick();
    void OnOperMenu(engine::Widget* sender, Phase phase);
    void OnCardSortCallBack(engine::Widget* sender, Phase phase);
    void OnRankBoard(engine::Widget* sender, Phase phase);

    // GameRoomSeats.cpp
    void onEnsureGameType();
    void _initAllPlayers();
    void _removeAllPlayers();
    /// Null when that user does not sit here.
    CLandVantaPlayer* ViewOfUser(int userId) const { return GetPlayerClass(_converUserToSeat(userId)); }
    /// Null for a spectator.
    CCardManager* OwnHand() const;
    void CopyMyselfData();
    void showReadyView();
    void freshReadyCount();

    // GameRoomDeal.cpp
    void DoAfterGameStart();
    void UpdateLeftCard();
    /// Starts the clock at that user's seat, if they have one.
    void RunClockAt(int userId, int seconds);
    void AddBackCard(const BottomCards& cards);
    void AddEndBackCard(const BottomCards& cards);
    void MoveBackCard();
    void RemoveBackCards();
    /// Once the bottom cards lie face up, those of the wild face wear its mark, as they do in the hand.
    void MarkWildBottomCards();

    // GameRoomBidding.cpp
    /// Moves the clock on to the next bidder, and takes away the buttons of the last.
    void PassBidding(int previousId, int nextId);
    void showJiaoFenBtn(bool mustCall, int previousBid);
    void showGrabLandlordBtn(bool grabPhase);
    void OnJiaoFenBtn(engine::Widget* sender, Phase phase);
    void OnGrabBtn(engine::Widget* sender, Phase phase);

    // GameRoomPlay.cpp
    bool IsOwnTurn() const;
    void AddOutCardButton();
    void OnOutCardBtn(engine::Widget* sender, Phase phase);
    bool Pass();
    bool PlaySelection();
    void RaiseHint();
    void StartActionTimeOut();
    void TimeOutForActionCheck();
    void CantNotOutTip(const std::string& picture);
    void AddCardIsInValidTip();
    void BeginTurn();
    void ShowOwnPlay();
    void ShowOthersPlay(CLandlordPlayer& player, CLandVantaPlayer& view);
    void ShowCancleAIBtn();
    void HideCancleAIBtn();
    void ShowAutoPlay(int seat);
    void OnCancleAIBtn(engine::Widget* sender, Phase phase);

    // GameRoomEffects.cpp
    void CardAnimationSound(const CLandlordPlayer& player);
    void CardAnimationSound_Self(const CLandlordPlayer& player, const CardList& cards);
    void AnnouncePlay(const CLandlordPlayer& player, CardList cards, int cardsLeft);
    void SetOutCardLaizi(CCardManager* hand, int predefinedIndex);
    /// Shows the hand's wild face, if it has one, in the own hand and under the top panel; otherwise neither.
    void ShowWildFace();
    void HideWildFace();
    void PlaceMatchNotice();
    void GameOverMoney(int seat, int change);
    void AddChunTianAnim();

    // GameRoomRoles.cpp
    Role& RoleAt(int seat) { return m_roles.at(seat - 1); }
    void AddRoleSprite(int seat);
    void UpdateRole();
    /// Hides the three figures.
    void clearTableForGame();
    engine::ArmatureDisplay* GetFromNorMap(int seat);
    engine::ArmatureDisplay* GetFromOutMap(int seat);
    void HideNorMap(int seat);
    void HideOutMap(int seat);
    void MyselfOutCardAnim();
    void PlayOutCardAnim(int seat);
    void _animationEventHandlerRole(int seat, engine::ArmatureEvent event);
    void OnRoleTouchRoom(engine::Widget* sender, Phase phase);

    // GameRoomResult.cpp
    void ShowCardsLeft(int seat);
    void ShowResultBoard();

    // GameRoomReconnect.cpp
    void RestoreBidding();
    void RestorePlay();

    // GameRoomSocial.cpp
    void LoadViewerBoard();
    void UnLoadViewerBoard();
    void AddViewerRow(const landlordMasterItem_t& viewer);
    void OnViewerInfoCallBack(engine::Widget* sender, Phase phase);

    // GameRoomNotices.cpp
    void AddTicker();
    void OnUpdateXianShiInfoOther();
    void StartMatchClock();
    void ShowMatchClock();
    void ShowMatchNotice(const std::string& text);
    void HideNoticeMatch();
    void UpdateViewerInfoText();
    void RemoveViewerCountText();

    // The visit.
    bool m_firstShow = true;
    bool m_seatedHere = false;  // This visit's snapshot put the logged-in user at seat 1.
    int m_roomLevel = -2;
    std::map<int, CLandVantaPlayer*> m_players;
    CLandVantaPlayer* m_selfPlayer = nullptr;  // Seat 1; null for a spectator.
    std::map<int, landlordMasterItem_t> m_viewers;
    bool m_waitSecondTap = false;
    std::optional<Card> m_firstTap;  // The card under the tap that may be the first of two; none off the cards.

    // The hand.
    bool m_dealDone = false;    // The own cards are laid out.
    bool m_startShown = false;  // The bottom cards and the roles have been revealed.
    int m_dealtCount = 0;
    Settlement m_results;
    // The sheets of the bomb's, the patterns' and the result board's animations, decoded in the background while
    // the room is shown, so that none of them holds up the frame in which it first plays.
    std::vector<engine::Ref<engine::Texture>> m_effectSheets;
    bool m_holdsEffectSheets = false;

    // Widgets that are built once. Each belongs to its parent.
    engine::Sprite* m_roomBG = nullptr;
    engine::Vec2 m_roomBGPos;
    engine::Node* m_deskNode = nullptr;
    engine::Button* m_exitBtn = nullptr;  // Null in direct-play mode.
    engine::Button* m_sortBtn = nullptr;
    engine::Button* m_menuBtn = nullptr;
    engine::Vec2 m_menuBtnPos;
    CLandTimerClock* m_clock = nullptr;
    engine::Node* m_diPaiNode = nullptr;  // The panel at the top, with everything that hangs from it.
    engine::Vec2 m_diPaiNodePos;
    CCoinNode* m_multipleNum = nullptr;
    CCoinNode* m_baseChipNum = nullptr;
    BroadcastTicker m_ticker{BroadcastTicker::Place::kRoom};
    std::array<Role, kSeatCount> m_roles;

    // Widgets that are built when needed, and null otherwise.
    std::array<CardSprite*, kBottomCards> m_backCard{};
    engine::Node* m_bidNode = nullptr;
    engine::Node* m_playNode = nullptr;
    std::int64_t m_lastHintMs = -1'000'000;  ///< When the hint was last pressed.
    engine::Button* m_cancelAIBtn = nullptr;
    engine::Label* m_matchNotice = nullptr;
    int m_matchRank = kNoMatchRank;  ///< The player's in the running match, as the room's server last gave it.
    engine::Sprite* m_wildTag = nullptr;
    engine::Label* m_viewerCountText = nullptr;
    engine::ListView* m_viewerBoard = nullptr;
};

/// The room, from its first visit on.
extern CLandlordGameRoom* l_room;

/// Opens the card of a player at the table.
void AddRoomUserInfoBoard(CLandlordPlayer* player);
