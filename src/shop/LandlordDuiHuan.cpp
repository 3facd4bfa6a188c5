/*
 * Builds the points exchange: the player's points in the top bar and a scrolling grid of rewards,
 * four to a row. Each cell carries a tag that is its place in `m_itemIds`, so a released tap goes
 * from tag to id to the item that the controller's list holds at that moment. `OpenNextStep` then
 * chooses between the tip about too few points, the address form and the confirmation. The points
 * are read from the host player's record whenever they are shown or compared; no copy is kept
 * here.
 */
#include "shop/LandlordDuiHuan.h"

#include <functional>
#include <iterator>
#include <string>

#include "app/LayoutBuilders.h"
#include "app/Localized.h"
#include "app/Popups.h"
#include "app/VantaMain.h"
#include "engine/Utf8.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "foundation/OnlineImageSprite.h"
#include "rules/LandlordMain.h"
#include "shop/ExchangeItems.h"
#include "shop/LandlordAddress.h"
#include "shop/LandlordJiFenTip.h"
#include "shop/LandlordPolicy.h"
#include "widgets/ButtonFeedback.h"

namespace {

constexpr char kDefaultPicture[] = "Image/gift_defaultImage.jpg";
constexpr char kPictureName[] = "ImageGift";
constexpr engine::Size kPictureSize{150, 150};
constexpr float kTitleWidth = 210;
constexpr std::size_t kLongestTitle = 40;  // More characters than ever fit that width.

constexpr int kColumns = 4;
constexpr int kGridWidth = 1100;
constexpr int kGridPadding = 60;
// Places are for a cell's centre: the four columns stand at x 168, 418, 668 and 918.
constexpr int kFirstColumnX = 168;
constexpr int kColumnWidth = 250;
constexpr int kRowHeight = 248;
constexpr int kFirstRowDrop = 40;

int HostPoints() {
    return CLandlordMain::instance()->GetHostPlayer()->m_userScore;
}

/// Cuts a text that would run into the next cell.
void SetTextWithin(engine::Label* label, const std::string& text, float width) {
    label->setString(text);
    // Cutting whole characters of the decoded text keeps a multi-byte one from being split. The
    // cap also bounds the loop below to 40 passes, each of which sets and measures the label
    // again.
    std::u32string kept = engine::decodeUtf8(text).substr(0, kLongestTitle);
    // A text that fits never enters the loop and so gets no ellipsis. If nothing fits, the loop
    // ends with the ellipsis alone.
    while (label->getContentSize().width > width && !kept.empty()) {
        kept.pop_back();
        label->setString(engine::encodeUtf8(kept).append("…"));
    }
}

/// The button is as large as the item's picture, but a player taps anywhere on the card, its texts included. Grows the
/// button to the card, keeping every child where it shows, and gives how far the button's centre moved.
engine::Vec2 WidenToCard(engine::Button* cell) {
    const engine::Node* card = cell->getChildByName("GiftCard");
    if (!card) return {};
    // Taken before the children move, because the card is one of them. A card with origin (-30,
    // -80) and size 210 x 250 on a 150 x 150 button has its centre at (75, 45) against the old
    // (75, 75), so the result is (0, -30).
    const engine::Rect area = card->getBoundingBox();
    const engine::Vec2 oldCentre = cell->getContentSize().center();
    // The card's lower left corner becomes the button's origin, so every child shifts by the same
    // amount.
    for (engine::Node* child : cell->getChildren()) child->setPosition(child->getPosition() - area.origin);
    cell->setContentAdaptation(false);
    cell->setContentSize(area.size);
    return area.center() - oldCentre;
}

/// Opens the popup that follows the choice of this item of the controller's list.
void OpenNextStep(const duiHuanInfo_t& item) {
    CLandVantaMain* controller = CLandVantaMain::instance();
    // The index comes from subtracting addresses, so `item` must be an element of `m_duiHuanList`
    // itself; a copy would give a meaningless number.
    controller->m_duiHuanIndex = static_cast<int>(&item - controller->m_duiHuanList.data());

    // Points that equal the cost are enough. This test comes first, so nobody types an address for
    // a reward they can't pay for. The tip needs no setup, since too few points is its default
    // type.
    if (item.cost > HostPoints()) return OpenOnLadder(CLandlordJiFenTip::create(), popups::kExchangeTip);
    if (item.deliveryType != protocol::kDeliveredInGame) {
        return OpenOnLadder(CLandlordAddress::create(), popups::kAddress);
    }

    CLandlordJiFenTip* confirmation = CLandlordJiFenTip::create();
    if (!confirmation) return;
    // `UpdateContent` reads both the type and the id, so the two setters must come before it.
    confirmation->SetTipType(CLandlordJiFenTip::Type::kConfirmation);
    confirmation->SetItemId(item.id);
    confirmation->UpdateContent();
    OpenOnLadder(confirmation, popups::kExchangeTip);
}

}  // namespace

CLandlordDuiHuan* CLandlordDuiHuan::create() {
    return CreatePopup<CLandlordDuiHuan>("");
}

bool CLandlordDuiHuan::init() {
    return InitFrame({.layout = layout::kDuiHuan,
                      .packs = {"DuiHuan"},
                      .topNode = "HelpNodeTop",
                      .title = "TopTitleSprite",
                      .centreNode = "HelpNodeCenter",
                      .background = "HelpBoardBG",
                      .dimmed = false});
}

void CLandlordDuiHuan::BuildContent() {
    // The three steps hang their nodes on `m_topNode` and `m_boardBg`, which this class doesn't
    // make, so the frame must be set up before they run.
    AddButtonCom(layout::kDuiHuan, "QuestionBtn", std::bind_front(&CLandlordDuiHuan::OnQuestionBorad, this), m_topNode);
    BuildPoints();
    BuildGrid();
}

void CLandlordDuiHuan::Localized() {
    LocalizedIt(m_titleSprite, "Key_SubDuiHuan_Title_pic");
}

void CLandlordDuiHuan::BuildPoints() {
    AddSpriteCom(layout::kDuiHuan, "UserScoreLogo", m_topNode);
    m_points = AddLabelCom(layout::kDuiHuan, "UserScoreText", m_topNode);
    UpdatePoints();
}

void CLandlordDuiHuan::UpdatePoints() {
    // The whole text is built anew, wording and number, so repeated calls never add to what is
    // shown.
    if (m_points) m_points->setString(LocalizedIt("Key_SubDuiHuan_JiFen_Font").append(std::to_string(HostPoints())));
}

void CLandlordDuiHuan::BuildGrid() {
    engine::ScrollView* grid = AddScrollViewCom(layout::kDuiHuan, "LevelScrollView", m_boardBg);
    if (!grid) return;
    const auto& items = CLandVantaMain::instance()->m_duiHuanList;
    // Nine items give 9 / 4 + 1 = 3 rows and a container 3 * 248 + 60 = 804 high. An empty list
    // still gets one row.
    const int rows = static_cast<int>(items.size()) / kColumns + 1;
    grid->setBounceEnabled(true);
    grid->setInnerContainerSize(engine::Size(kGridWidth, rows * kRowHeight + kGridPadding));

    // A container that is lower than the view grows to it, and the cells must stay at its top.
    const int top = static_cast<int>(grid->getInnerContainerSize().height) - kGridPadding - kFirstRowDrop;
    for (const duiHuanInfo_t& item : items) {
        engine::Button* cell = AddCell(item, grid);
        if (!cell) return;
        // The place is the number of cells made so far, which is the index that the id is about to
        // get. Tag and `m_itemIds` agree only while both are set together here.
        const int place = static_cast<int>(m_itemIds.size());
        m_itemIds.push_back(item.id);
        cell->setTag(place);
        // Place 5 is in column 5 % 4 = 1, at x 418, and in row 5 / 4 = 1, one row height below
        // `top`. The division must stay an integer one and come before the multiplication.
        cell->setPosition(
            engine::Vec2(kFirstColumnX + place % kColumns * kColumnWidth, top - place / kColumns * kRowHeight));
        // Widening moves the button's centre, so adding that move leaves the picture on the grid
        // point that was just set.
        cell->setPosition(cell->getPosition() + WidenToCard(cell));
    }
}

engine::Button* CLandlordDuiHuan::AddCell(const duiHuanInfo_t& item, engine::Node* grid) {
    engine::Button* cell =
        AddButtonCom(layout::kDuiHuan, "GiftItem", std::bind_front(&CLandlordDuiHuan::OnDuiHuanGift, this), grid);
    if (!cell) return nullptr;
    // The button only takes the touch; its children are what shows.
    cell->loadTextures(kDefaultPicture, kDefaultPicture);
    // This hides only the button's own texture. It works while opacity doesn't cascade to the
    // children.
    cell->setOpacity(0);
    AddSpriteCom(layout::kDuiHuan, "GiftCard", cell);

    if (OnlineImageSprite* picture = OnlineImageSprite::create(kDefaultPicture, item.pictureUrl)) {
        picture->SetSrcContentSize(kPictureSize);
        picture->setPosition(kPictureSize.center());
        // `OnDuiHuanGift` finds the picture by this name to show the press on it, as the button
        // itself can't be seen.
        cell->addChild(picture, 0, kPictureName);
    }
    if (engine::Label* title = AddLabelCom(layout::kDuiHuan, "Desc1", cell)) {
        SetTextWithin(title, ExchangeItemTitle(item), kTitleWidth);
    }
    if (engine::Label* price = AddLabelCom(layout::kDuiHuan, "Desc2", cell)) price->setString(ExchangeItemPrice(item));
    return cell;
}

void CLandlordDuiHuan::OnDuiHuanGift(engine::Widget* sender, engine::TouchPhase phase) {
    // Runs in every phase, before the test for a release, so the picture follows the whole touch.
    ShowPress(sender->getChildByName(kPictureName), phase, Feedback::kGrey);
    if (!ButtonReleased(sender, phase, Feedback::kClick)) return;

    // The list may have changed since the grid was built. Looking the id up again yields null for
    // an item that is gone, where a kept pointer could dangle.
    const duiHuanInfo_t* item = FindExchangeItem(m_itemIds[static_cast<std::size_t>(sender->getTag())]);
    if (!item) return ShowInvalidChoice(kTipSeconds);
    OpenNextStep(*item);
}

void CLandlordDuiHuan::OnQuestionBorad(engine::Widget* sender, engine::TouchPhase phase) {
    if (ButtonReleased(sender, phase, Feedback::kGrey)) OpenOnLadder(CLandlordPolicy::create(), popups::kExchangeRules);
}
