/*
 * Builds the match cards from one table and keeps the timed match's sign-up button, status text
 * and countdown in step with the controller. A card's place in the table gives its match type,
 * which travels as the button's tag and is turned back into a table index when a tap opens the
 * match board. The controller holds the match state and the sign-ups, and the hall reads them anew
 * at each repaint. Start and end of a match both pass through FollowMatch to the button and an
 * open board, while a named timer repaints only the time left in between.
 */
#include "halls/BiSai.h"

#include <algorithm>
#include <functional>

#include "app/LayoutBuilders.h"
#include "app/Localized.h"
#include "app/Popups.h"
#include "app/VantaMain.h"
#include "engine/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "foundation/CirSprite.h"
#include "foundation/GameEngine.h"
#include "foundation/PopuLayer.h"
#include "halls/MatchInfo.h"
#include "widgets/BoardFrame.h"
#include "widgets/ButtonFeedback.h"

using engine::Node;
using engine::TouchPhase;
using engine::Widget;
using protocol::kTimedMatchId;
using Opener = CLandlordMatchInfo::Opener;

namespace {

constexpr char kPack[] = "BiSaiHall";
constexpr char kBoardPack[] = "bg_rankScrollview";
constexpr char kBoardPackFolder[] = "Pvr/";

constexpr engine::Size kCardViewSize{608, 548};
// The page is 20 taller than the view, so the list has that much to scroll.
constexpr engine::Size kCardPageSize{608, 568};
constexpr engine::Vec2 kFirstCardPosition{308, 474};
// The cards stand at y 474, 298, 122 and -54. The fourth falls below the page's zero line, so
// showing it would also take a taller page and a higher first card.
constexpr float kCardPitch = 176;
// The opposite of the prize board's offset: the cards keep to the right side and the board to the
// left.
constexpr PanelMotion kCardsMotion{.from = {300, 0}, .away = {300, 0}};
constexpr char kMatchClockTimer[] = "MatchClock";
constexpr float kMatchClockSeconds = 1;
constexpr char kEnterTitleKey[] = "KEY_BiSaiHall_CanSai_Hong_Font";

/// The title and pictures of one kind of match.
struct MatchLook {
    const char* boardTitle;
    const char* boardTitleTraditional;
    const char* typeKey;
    const char* card;
    const char* onlineIcon;
    const char* signUpButton;
    const char* signUpKey;
};

constexpr MatchLook kTimedLook{"限时赛",
                               "限時賽",
                               "Key_BiSai_XianShi_pic",
                               "BiSaiHall/btn_xianshisai.png",
                               "BiSaiHall/icon_yellow_renshu.png",
                               "BiSaiHall/btn_hong_baoming.png",
                               "KEY_BiSaiHall_BaoMing_Hong_Font"};
constexpr MatchLook kChallengeLook{"挑战赛",
                                   "挑戰賽",
                                   "Key_BiSai_TiaoZhan_pic",
                                   "BiSaiHall/btn_tiaozhan.png",
                                   "BiSaiHall/icon_zi_ren.png",
                                   "BiSaiHall/btn_zi_baoming.png",
                                   "KEY_BiSaiHall_BaoMing_Zi_Font"};
constexpr MatchLook kRedPointsLook{"红分赛",
                                   "紅分賽",
                                   "Key_BiSai_HongFen_pic",
                                   "BiSaiHall/btn_hongfen.png",
                                   "BiSaiHall/icon_lv_renshu.png",
                                   "BiSaiHall/btn_blue_baoming.png",
                                   "KEY_BiSaiHall_BaoMing_Blue_Font"};

struct MatchCard {
    const char* layoutNode;
    MatchLook look;
    // A hidden card is still built, so table index, match type and type picture stay aligned.
    bool shown = true;
};

/// From match type 1, which alone can be joined.
constexpr std::array kMatchCards{
    MatchCard{"ZhuanShiXianShiBtn", kTimedLook},
    MatchCard{"CoinXianShiBtn", kTimedLook},
    MatchCard{"ZhuanShiXianShiBtn", kChallengeLook},
    MatchCard{"CoinXianShiBtn", kRedPointsLook, false},
};

bool IsMatchRunning() {
    return CLandVantaMain::instance()->m_hallMatchState > 0;
}

// A missing entry and a value other than 1 both count as not signed up. The lookup adds nothing to
// the map.
bool IsSignedUp() {
    const auto& signUps = CLandVantaMain::instance()->m_matchSignUpMap;
    const auto found = signUps.find({kTimedMatchId});
    return found != signUps.end() && found->second == 1;
}

// The tag is how the touch handlers learn the match type later, so it is set here for cards and
// sign-up buttons alike. Gives null when the layout builder yields no button.
engine::Button* AddMatchButton(const char* name, const char* frame, int type, const ButtonCallback& callback,
                               Node* parent) {
    engine::Button* button = AddButtonBiSai(name, callback, parent);
    if (!button) return nullptr;
    button->loadTextures(frame, frame, {}, engine::PictureKind::kFrame);
    button->setTag(type);
    return button;
}

void AddIcon(const char* name, const char* frame, Node* parent) {
    if (engine::Sprite* icon = AddSpriteBiSai(name, parent)) icon->setSpriteFrame(frame);
}

// Reads the match type from the tag, so the button must come from AddMatchButton first. Only the
// timed match's button is enabled and gets the coin icon. The fee label is created without a text
// here; for the timed match UpdateSignUp fills it and finds these children again by name.
void FillSignUpButton(engine::Button* button, const MatchLook& look) {
    const bool joinable = button->getTag() == kTimedMatchId;
    button->setEnabled(joinable);
    LocalizedIt(AddSpriteBiSai("BaoMingTitle", button), look.signUpKey);
    AddIcon("CoinType", joinable ? "BiSaiHall/icon_coin.png" : "BiSaiHall/icon_zuanshi.png", button);
    AddLabelBiSai("BaoMingFei", button);
}

// The type must lie between 1 and 4, because type - 1 indexes the card table: type 2 reads entry 1
// and gives the challenge title. The caller goes on to set up the button of the returned board.
CLandlordMatchInfo* OpenMatchInfo(int type) {
    CLandlordMatchInfo* board = CLandlordMatchInfo::create();
    board->SetMathchType(type);
    OpenOnLadder(board, popups::kMatchInfo);
    const MatchLook& look = kMatchCards[static_cast<std::size_t>(type) - 1].look;
    board->SetBoardTitle(ReaderText(look.boardTitle, look.boardTitleTraditional));
    return board;
}

}  // namespace

CLandBiSai* CLandBiSai::createLayer(engine::Scene* scene) {
    return CreateIn<CLandBiSai>(scene, kBiSaiTag);
}

engine::Scene* CLandBiSai::createScene() {
    engine::Scene* scene = engine::Scene::create();
    createLayer(scene);
    return scene;
}

CLandBiSai::CLandBiSai() : CHallScreen(layout::kBiSai) {}

void CLandBiSai::LoadLayout() {
    CLandVantaMain::instance()->LoadBiSaiJsonPos();
}

void CLandBiSai::LoadTexture() {
    CLandVantaMain::instance()->LoadPackTexture(kPack);
    CLandVantaMain::instance()->LoadPackTexture(kBoardPack, kBoardPackFolder);
}

void CLandBiSai::UnloadTexture() {
    // The match board draws from the hall's packs, so it cannot outlast the hall.
    if (g_baoMingBoard) DismissItCallBack(g_baoMingBoard);
    // These two calls mirror LoadTexture, so a pack added there needs its counterpart here.
    CLandVantaMain::instance()->UnLoadPackTexture(kPack);
    CLandVantaMain::instance()->UnLoadPackTexture(kBoardPack, kBoardPackFolder);
}

// Without the card node nothing is built, the prize board included. A missing card list alone
// still leaves the prize board.
void CLandBiSai::BuildContent() {
    Node* panels = AddNodeBiSai("HallCardNode", this);
    if (!panels) return;
    panels->setLocalZOrder(kCardsZOrder);
    if (engine::ScrollView* cards = AddScrollViewBiSai("ScrollViewHallCard", panels)) {
        cards->setBounceEnabled(true);
        cards->setContentSize(kCardViewSize);
        cards->setInnerContainerSize(kCardPageSize);
        LoadBiSai(cards);
        m_panels.RecordPos(cards, kCardsMotion);
    }
    BuildPrizeBoard(panels);
    // Puts the hall into its state between matches. It comes last because it writes to the status
    // label and repaints the sign-up button, and both are set while the cards are loaded.
    OnHallMatchOver();
}

void CLandBiSai::LoadBiSai(engine::ScrollView* view) {
    // The table and the array of type pictures are walked with the same index, so a card added to
    // one without the other must not compile.
    static_assert(kMatchCards.size() == kMatchCount);
    for (std::size_t index = 0; index < kMatchCount; ++index) AddMatchCard(index, view);
}

void CLandBiSai::AddMatchCard(std::size_t index, Node* parent) {
    const auto& [layoutNode, look, shown] = kMatchCards[index];
    // Types count from 1 and the table from 0: index 1 becomes type 2, placed at y 474 - 176 =
    // 298.
    const int type = static_cast<int>(index) + 1;
    Node* card = AddMatchButton(layoutNode, look.card, type, std::bind_front(&CLandBiSai::OnClickBiSai, this), parent);
    if (!card) return;
    card->setPosition(kFirstCardPosition.x, kFirstCardPosition.y - kCardPitch * static_cast<float>(index));
    card->setVisible(shown);

    m_typePictures[index] = AddSpriteBiSai("BiSaiType", card);
    engine::Label* schedule = AddLabelBiSai("BiSaiDesc", card);
    // This text stays on the other cards. The timed match's label is remembered below and
    // overwritten as matches start and end.
    LocalizedIt(schedule, "KEY_BiSaiHall_Other_OnPost_Font");
    if (type == kTimedMatchId) m_statusLabel = schedule;

    Node* online = AddSpriteBiSai("OnLineBG", card);
    AddIcon("OnLineLogo", look.onlineIcon, online);
    AddLabelBiSai("OnLineNumsLabel", online);

    const auto onSignUp = std::bind_front(&CLandBiSai::OnBaoMingBiSai, this);
    if (auto* signUp = AddMatchButton("BaoMingBtn", look.signUpButton, type, onSignUp, card)) {
        FillSignUpButton(signUp, look);
        if (type == kTimedMatchId) {
            m_signUp = signUp;
            // The layout's place has to be saved before the first UpdateSignUp, which may move the
            // label to the middle of the button.
            if (const Node* fee = signUp->getChildByName("BaoMingFei")) m_feePlace = fee->getPosition();
            UpdateSignUp();
        }
    }
}

// Repaints the button for one of three states: match running, signed up, or open for sign-up. Safe
// to call before the button exists, as it then does nothing.
void CLandBiSai::UpdateSignUp() {
    if (!m_signUp) return;
    // While the match runs the button enters it, and its plate counts the time left; before, the plate shows the fee,
    // or that the player is signed up, across its whole width.
    const bool running = IsMatchRunning();
    // A running match outranks a sign-up, so the two are never true together and the fee label
    // gets one text only.
    const bool signedUp = !running && IsSignedUp();
    LocalizedIt(m_signUp->getChildByName<engine::Sprite>("BaoMingTitle"),
                running ? kEnterTitleKey : kTimedLook.signUpKey);
    if (Node* coin = m_signUp->getChildByName("CoinType")) coin->setVisible(!running && !signedUp);
    if (auto* fee = m_signUp->getChildByName<engine::Label>("BaoMingFei")) {
        fee->setPosition(running || signedUp ? engine::Vec2(m_signUp->getContentSize().width / 2, m_feePlace.y)
                                             : m_feePlace);
        // While the match runs the text is left to ShowTimeLeft at the end, which in turn does
        // nothing when no match runs.
        if (!running) {
            LocalizedIt(fee, signedUp ? "KEY_BiSaiHall_BaoMing_Done_Font" : "KEY_BiSaiHall_BaoMing_Free_Font");
        }
    }
    ShowTimeLeft();
}

// Called by the timer every second and by UpdateSignUp, so a fresh repaint needn't wait for the
// next tick.
void CLandBiSai::ShowTimeLeft() {
    if (!m_signUp || !IsMatchRunning()) return;
    // The count may run below zero before the end of the match is announced; -3 is then shown as
    // 0.
    const int seconds = std::max(CLandVantaMain::instance()->MatchSecondsLeft(), 0);
    if (auto* fee = m_signUp->getChildByName<engine::Label>("BaoMingFei")) {
        fee->setString(LocalizedIt("KEY_BiSaiHall_TimeLeft_Font") + MatchTimeLeft(seconds));
    }
}

void CLandBiSai::Localized() {
    for (std::size_t index = 0; index < kMatchCount; ++index) {
        LocalizedIt(m_typePictures[index], kMatchCards[index].look.typeKey);
    }
    LocalizedIt(m_hallTitle, "Key_BiSai_Title_pic");
}

// Reads everything again from the controller, which also makes up for a button repaint that
// FollowMatch skipped while the hall was hidden. The tab last chosen stays open.
void CLandBiSai::Refresh() {
    CHallScreen::Refresh();
    UpdateSignUp();
    ShowPrizeTab(m_prizeTab);
}

// The controller's match state must already be above zero when this is called, since the button
// and the countdown go by that state and not by this call.
void CLandBiSai::OnHallMatchStart() {
    LocalizedIt(m_statusLabel, "KEY_BiSaiHall_XianShi_Processing_Font");
    FollowMatch();
    // Scheduled under a name so that OnHallMatchOver can stop it.
    schedule(kMatchClockTimer, kMatchClockSeconds, [this] { ShowTimeLeft(); });
}

// Also called once while the hall is built, when no clock has been started yet. As at the start,
// the button's look follows the controller's state, which has to be back at zero by now.
void CLandBiSai::OnHallMatchOver() {
    LocalizedIt(m_statusLabel, "KEY_BiSaiHall_XianShi_OnPost_Font");
    unschedule(kMatchClockTimer);
    FollowMatch();
}

void CLandBiSai::FollowMatch() {
    // The hall is built hidden at first, and then has no packs yet for the button's picture.
    if (isVisible()) UpdateSignUp();
    // Outside the visibility check, so an open board hears of the change even while the hall is
    // hidden.
    if (g_baoMingBoard) g_baoMingBoard->ShowMatchPhase();
}

// Every card opens a board, but only the timed match's board goes on to follow the match. The
// others get a fixed "not started" title on their button.
void CLandBiSai::OnClickBiSai(Widget* sender, TouchPhase phase) {
    if (!ButtonReleased(sender, phase, Feedback::kCard)) return;
    CLandlordMatchInfo* board = OpenMatchInfo(sender->getTag());
    if (sender->getTag() == kTimedMatchId) return board->FollowTimedMatch(Opener::kCard);
    board->SetButtonTitle(ReaderText("未开始", "未開始"));
    board->DisableSureBtn(false);
}

void CLandBiSai::OnBaoMingBiSai(Widget* sender, TouchPhase phase) {
    // The release test comes first, so the press feedback runs for any type before the types that
    // cannot be joined are turned away.
    if (!ButtonReleased(sender, phase, Feedback::kCard) || sender->getTag() != kTimedMatchId) return;
    // Opens the same board as the card does, and tells it that the sign-up button was the way in.
    OpenMatchInfo(kTimedMatchId)->FollowTimedMatch(Opener::kSignUp);
}

void CLandBiSai::OnEnterRoom(Widget* sender, TouchPhase phase) {
    ButtonReleased(sender, phase, Feedback::kCard);
}

void CLandBiSai::UrlHeaderCallBack(engine::Sprite* sprite) {
    StaticUrlHeaderCallBack(sprite);
}
