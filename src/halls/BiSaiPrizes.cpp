// The match hall's prize board: who has won what, and the player's own prizes to claim.
#include <algorithm>
#include <functional>
#include <string>

#include "app/LayoutBuilders.h"
#include "app/Localized.h"
#include "app/Popups.h"
#include "app/VantaMain.h"
#include "engine/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "foundation/CirSprite.h"
#include "foundation/Format.h"
#include "foundation/Intentions.h"
#include "halls/BiSai.h"
#include "protocol/NetSystem.h"
#include "rules/LandlordMain.h"
#include "shop/LandlordAddress.h"
#include "widgets/ButtonFeedback.h"

using engine::Node;
using engine::ScrollView;
using engine::TouchPhase;
using engine::Widget;

namespace {

constexpr PanelMotion kBoardMotion{.from = {-300, 0}, .away = {-300, 0}};
// The board is added after the list and needs the lower order to lie behind it.
constexpr int kBehindListZOrder = -1;
constexpr int kAvatarZOrder = 100;

constexpr float kPageWidth = 552;
constexpr float kLeastPageHeight = 468;
constexpr float kPageMargins = 88;
constexpr float kRowX = 268;
constexpr float kFirstRowBelowTop = 52;
constexpr float kRowPitch = 96;
constexpr float kScrollToTopSeconds = 0.1F;

constexpr int kWinnerNameLength = 6;

/// Sizes the list's page for that many rows.
void MakeRoom(ScrollView* list, std::size_t rows) {
    // Four rows need 4 * 96 + 88 = 472 and are the first to outgrow the least height; three would
    // need 376 and get 468. The page must be sized before rows are placed, because they are
    // measured from its top.
    const float height = std::max(kRowPitch * static_cast<float>(rows) + kPageMargins, kLeastPageHeight);
    list->setInnerContainerSize({kPageWidth, height});
    list->scrollToTop(kScrollToTopSeconds);
}

/// `place` counts from 0 at the top.
void PlaceRow(Node* row, const ScrollView* list, int place) {
    const float top = list->getInnerContainerSize().height;
    // The tag remembers the place, so that AddJiangLiItem can move the row down by one later.
    row->setTag(place);
    // On a page 468 high, place 0 lands at y 416 and place 1 at 320.
    row->setPosition(kRowX, top - kFirstRowBelowTop - kRowPitch * static_cast<float>(place));
}

Node* AddRow(ScrollView* list, int place) {
    Node* row = AddSpriteBiSai("UserGetWardBG", list);
    if (row) PlaceRow(row, list, place);
    return row;
}

void AddText(const char* name, const std::string& text, Node* row) {
    if (engine::Label* label = AddLabelBiSai(name, row)) label->setString(text);
}

// Only coin prizes show their amount, set directly before the name: 500 coins read as "500"
// followed by the coin name. Other kinds show the name alone.
std::string PrizeText(int kind, int amount, const std::string& name) {
    return (kind == protocol::kCoinPrize ? std::to_string(amount) : std::string()) + GetInternalString(name);
}

void AddWinnerRow(const matchOtherRewardList_t& winner, ScrollView* list, int place) {
    Node* row = AddRow(list, place);
    if (!row) return;
    PlaceUserHeader(AddSpriteBiSai("UserHeader", row), winner.headUrl, winner.headerID, kAvatarZOrder);
    AddText("WardUserName", getSubName(winner.nickName, kWinnerNameLength), row);
    AddText("AwardThing", PrizeText(winner.prizeKind, winner.amount, winner.prizeName), row);
}

// Coins are requested from the server at once. Any other kind of prize opens the address form
// instead, which is given the prize's id.
void Claim(const matchRewardSelfList_t& prize) {
    if (prize.itemID == protocol::kCoinPrize) {
        // A second tap before the answer would only be refused, and its refusal would be the last word on screen.
        if (!BeginIntention(Intention::kClaim)) return;
        duiHuanRequire_t claim;
        claim.id = prize.prizeID;
        claim.receiver = CLandlordMain::instance()->GetHostPlayer()->m_nickName;
        CNetSystem::instance()->RequireGetMatchGift(claim);
        return;
    }
    CLandlordAddress* form = CLandlordAddress::create();
    if (!form) return;
    form->SetGiftId(prize.prizeID);
    form->SetAddressType(AddressType::kMatchPrize);
    OpenOnLadder(form, popups::kAddress);
}

}  // namespace

// The list and the tab titles have to exist before the first tab is shown, since that fills the
// one and repaints the others. List and board are separate nodes recorded with the same motion, so
// they travel together.
void CLandBiSai::BuildPrizeBoard(Node* parent) {
    m_prizeScrollView = AddScrollViewBiSai("RankingScrollView", parent);
    if (m_prizeScrollView) {
        m_prizeScrollView->setBounceEnabled(true);
        m_prizeScrollView->setScrollBarEnabled(false);
    }
    Node* board = AddSpriteBiSai("RankingBoard", parent);
    if (board) {
        board->setLocalZOrder(kBehindListZOrder);
        m_winnersTabTitle = AddPrizeTab(PrizeTab::kWinners, "OtherBtnSelect", "OtherLingJiang", board);
        m_ownTabTitle = AddPrizeTab(PrizeTab::kOwn, "MyBtnSelect", "MyLingJiang", board);
    }
    ShowPrizeTab(PrizeTab::kWinners);
    m_panels.RecordPos(m_prizeScrollView, kBoardMotion);
    m_panels.RecordPos(board, kBoardMotion);
}

// Returns the title and not the button, because the title's picture is what ShowPrizeTab changes.
// The tag carries the tab to OnRankingSelect.
engine::Sprite* CLandBiSai::AddPrizeTab(PrizeTab tab, const char* button, const char* title, Node* board) {
    Node* tabButton = AddButtonBiSai(button, std::bind_front(&CLandBiSai::OnRankingSelect, this), board);
    if (!tabButton) return nullptr;
    tabButton->setTag(static_cast<int>(tab));
    // The selected tab's title covers its button, and so has to show the press.
    tabButton->setCascadeColorEnabled(true);
    return AddSpriteBiSai(title, tabButton);
}

// Reloads the list even if the tab is already open; Refresh relies on this to bring in new data.
void CLandBiSai::ShowPrizeTab(PrizeTab tab) {
    m_prizeTab = tab;
    const bool winners = tab == PrizeTab::kWinners;
    // It is the "Nor" pictures that are lit.
    LocalizedIt(m_winnersTabTitle, winners ? "KEY_BiSaiHall_Other_Font_Nor" : "KEY_BiSaiHall_Other_Font_Hight");
    LocalizedIt(m_ownTabTitle, winners ? "KEY_BiSaiHall_MySelf_Font_Hight" : "KEY_BiSaiHall_MySelf_Font_Nor");
    if (winners) {
        LoadRankingBoard();
    } else {
        LoadMySelfRewardList();
    }
}

void CLandBiSai::LoadRankingBoard() {
    if (!m_prizeScrollView) return;
    const auto& winners = CLandVantaMain::instance()->m_otherRewardList;
    // After this the list holds nothing but prize rows, which AddJiangLiItem counts on when it
    // moves every child.
    m_prizeScrollView->removeAllChildren();
    MakeRoom(m_prizeScrollView, winners.size());
    int place = 0;
    // New winners are appended to the controller's list, so walking it backwards puts the latest
    // on top: of A, B, C, the last one, C, gets place 0.
    for (auto winner = winners.rbegin(); winner != winners.rend(); ++winner) {
        AddWinnerRow(*winner, m_prizeScrollView, place++);
    }
}

void CLandBiSai::LoadMySelfRewardList() {
    if (!m_prizeScrollView) return;
    const auto& prizes = CLandVantaMain::instance()->m_myGiftList;
    // Rebuilding from nothing also drops the claim button of a prize that has been claimed since.
    m_prizeScrollView->removeAllChildren();
    MakeRoom(m_prizeScrollView, prizes.size());
    const auto onClaim = std::bind_front(&CLandBiSai::OnGetReward, this);
    int place = 0;
    for (const matchRewardSelfList_t& prize : prizes) {
        Node* row = AddRow(m_prizeScrollView, place++);
        AddText("AwardThing_Self", PrizeText(prize.itemID, prize.itemNum, prize.itemName), row);
        // A claimed prize keeps its row but gets no button.
        if (prize.claimed != 0) continue;
        // The tag is the prize's id and not its place, so a tap still finds the right prize after
        // the list has changed.
        if (Node* claim = AddButtonBiSai("BtnGetAward_Self", onClaim, row)) claim->setTag(prize.prizeID);
    }
}

// With the winners' tab open there is nothing to do, as the player's list is read afresh when its
// tab is chosen.
void CLandBiSai::OnUpdateRank() {
    if (m_prizeTab == PrizeTab::kOwn) LoadMySelfRewardList();
}

// Puts one row on top without rebuilding the others. With the other tab open it can be skipped,
// because the winner is already in the controller's list and appears when that tab is loaded.
void CLandBiSai::AddJiangLiItem(const matchOtherRewardList_t& winner) {
    if (m_prizeTab != PrizeTab::kWinners || !m_prizeScrollView) return;
    // A copy taken before the new row is added, so that only the old rows are moved.
    const std::vector<Node*> rows = m_prizeScrollView->getChildren();
    // The page grows first because its height decides every row's position. Going from four rows
    // to five raises it from 472 to 568, and the old top row, now at place 1, keeps its y of 420.
    // On a page still at its least height the rows move down instead.
    MakeRoom(m_prizeScrollView, rows.size() + 1);
    for (Node* row : rows) PlaceRow(row, m_prizeScrollView, row->getTag() + 1);
    AddWinnerRow(winner, m_prizeScrollView, 0);
}

void CLandBiSai::OnRankingSelect(Widget* sender, TouchPhase phase) {
    if (ButtonReleased(sender, phase, Feedback::kLight)) ShowPrizeTab(static_cast<PrizeTab>(sender->getTag()));
}

void CLandBiSai::OnGetReward(Widget* sender, TouchPhase phase) {
    if (!ButtonReleased(sender, phase, Feedback::kCard)) return;
    const auto& prizes = CLandVantaMain::instance()->m_myGiftList;
    // The prize is looked up at the moment of the tap. One that has left the list or been claimed
    // since the button was built is ignored.
    const auto prize = std::ranges::find(prizes, sender->getTag(), &matchRewardSelfList_t::prizeID);
    if (prize != prizes.end() && prize->claimed == 0) Claim(*prize);
}
