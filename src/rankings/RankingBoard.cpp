#include "rankings/RankingBoard.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "app/LayoutBuilders.h"
#include "app/Localized.h"
#include "app/VantaMain.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "foundation/CirSprite.h"
#include "foundation/Format.h"
#include "foundation/LayoutNodeMap.h"
#include "foundation/SpriteHelpers.h"
#include "foundation/UserData.h"
#include "protocol/NetSystem.h"
#include "rules/LandlordMain.h"
#include "widgets/ButtonFeedback.h"

namespace {

using Type = CLandRankingBoard::Type;

constexpr char kTabBlue[] = "RankingBoard/btn_blue.png";
constexpr char kTabYellow[] = "RankingBoard/btn_yellow.png";
constexpr char kCoinIcon[] = "LittleSprite/icon_coin_xiao.png";
constexpr std::array<const char*, 4> kOwnPlace = {"RankingDate", "RankingUser", "RankingSelfScore", "RankingSelfLogo"};

// The list's inner container: a row's height, what the rows leave free, and the least size.
constexpr float kListWidth = 834;
constexpr float kRowHeight = 110;
constexpr float kListMargin = 88;
constexpr float kLeastListHeight = 484;
constexpr float kFirstRowDrop = 60;
constexpr float kRowX = 417;
constexpr float kNoRankY = 396;

constexpr int kAvatarZOrder = 100;
constexpr int kShownNameLength = 6;
constexpr float kCoinGap = 18;
constexpr int kMedalRanks = 3;

// The digits of a rank. The narrow "1" before a second digit pulls that digit closer; longer ranks are set by the
// digits' own widths, overlapping by their margins, and shrunk when they would reach the avatar.
constexpr int kNarrowOneShift = 6;
constexpr float kDigitOverlap = 4;
constexpr float kLongestRankWidth = 72;

struct Tab {
    const char* button;
    int type;
    const char* captionKeys;  ///< Followed by "_Bule_Font" and "_Red_Font".
};

/// In the order of building.
constexpr std::array<Tab, CLandRankingBoard::kTypeCount> kTabs{{
    {"XunBuSiBtn", Type::kXunBuSi, "KEY_RankingBoard_XunBuSi"},
    {"JinBiXianShiBtn", Type::kXianShi, "KEY_RankingBoard_XianShi"},
    {"DiamonXianShiBtn", Type::kDiamonXianShi, "KEY_RankingBoard_XianShi"},
    {"TiaoZhanBtn", Type::kTiaoZhan, "KEY_RankingBoard_TiaoZhan"},
    {"HongFenBtn", Type::kHongFen, "KEY_RankingBoard_HongFen"},
}};

std::size_t IndexOf(int type) {
    return static_cast<std::size_t>(std::ranges::find(kTabs, type, &Tab::type) - kTabs.begin());
}

bool IsHidden(int type) {
    return type == Type::kTiaoZhan || type == Type::kHongFen;
}

bool HasCoinIcon(int type) {
    return type == Type::kXianShi || type == Type::kXunBuSi;
}

std::string CaptionKey(const Tab& tab, bool chosen) {
    return std::string(tab.captionKeys) + (chosen ? "_Red_Font" : "_Bule_Font");
}

/// An empty name, or a null sprite, changes nothing.
void SetFrame(engine::Sprite* sprite, const std::string& frame) {
    if (sprite && !frame.empty()) SetSpritePicture(sprite, "#" + frame);
}

engine::Sprite* AddRankDigit(engine::Node* row, const char* node, char digit) {
    engine::Sprite* sprite = AddSpriteCom(layout::kRankingBoard, node, row);
    if (!sprite) return nullptr;
    SetFrame(sprite, CLandVantaMain::instance()->GetNumImage(digit - '0'));
    return sprite;
}

/// Sets three digits or more side by side, centred where one digit stands.
void SetInLine(const std::vector<engine::Sprite*>& digits, float centre) {
    float width = -kDigitOverlap * static_cast<float>(digits.size() - 1);
    for (const engine::Sprite* digit : digits) width += digit->getContentSize().width;
    const float scale = std::min(1.0F, kLongestRankWidth / width);
    float x = centre - width * scale / 2;
    for (engine::Sprite* digit : digits) {
        const float digitWidth = digit->getContentSize().width * scale;
        digit->setScale(scale);
        digit->setPositionX(x + digitWidth / 2);
        x += digitWidth - kDigitOverlap * scale;
    }
}

/// Every digit of the rank. The layout places one of two digits; a single digit stands between those places. A rank
/// below 0 is no place, and shows none.
void AddRankDigits(engine::Node* row, int rank) {
    if (rank < 0) return;
    const std::string digits = std::to_string(rank);

    engine::Sprite* first = AddRankDigit(row, "RankingLogo1", digits[0]);
    if (!first) return;
    if (digits.size() == 1) {
        const auto& places = CLandVantaMain::instance()->GetJsonValueByName(layout::kRankingBoard);
        first->setPositionX((first->getPositionX() + GetSpritePos("RankingLogo2", places).x) / 2);
        return;
    }

    std::vector<engine::Sprite*> sprites{first};
    for (std::size_t i = 1; i < digits.size(); ++i) {
        if (engine::Sprite* next = AddRankDigit(row, "RankingLogo2", digits[i])) sprites.push_back(next);
    }
    if (sprites.size() < 2) return;
    if (digits.size() == 2) {
        if (digits[0] <= '1') sprites[1]->setPositionX(static_cast<int>(sprites[1]->getPositionX()) - kNarrowOneShift);
        return;
    }
    SetInLine(sprites, (first->getPositionX() + sprites[1]->getPositionX()) / 2);
}

/// The player's own coins now; the list's figure is the balance when the list was made.
int OwnCoins() {
    return CLandlordMain::instance()->GetHostPlayer()->m_userMoney;
}

/// The balance for which the coins list was last asked again, whichever board asked.
int s_coinsAskedFor = -1;

/// A list whose figure for the player is not their balance was made before the balance last changed, and would rank
/// them beside others by figures of different times. It is asked again, once for each balance, since a server that
/// does not rank the player sends no figure of theirs at all.
void AskAgainIfOlderThanCoins(const RankingList& list) {
    const int coins = OwnCoins();
    if (list.ownScore == coins || s_coinsAskedFor == coins) return;
    s_coinsAskedFor = coins;
    CNetSystem::instance()->RequireXunBuSiRankingListSend();
}

void AddScore(engine::Node* row, const rankingItem_t& item, int type) {
    engine::Label* score = AddLabelCom(layout::kRankingBoard, "RankingUserScore", row);
    if (!score) return;
    if (type == Type::kXianShi) {
        score->setString(LocalizedIt("KEY_RankingBoard_FenShu_Font") + std::to_string(item.value));
        return;
    }
    const int coins = item.id == g_MyUserData->GetID() ? OwnCoins() : item.value;
    score->setString(formatMoney4(std::to_string(coins)));
    if (engine::Sprite* coin = AddSpriteCom(layout::kRankingBoard, "RankingCoinLogo", row)) {
        coin->setPositionX(score->getPositionX() + score->getContentSize().width + kCoinGap);
    }
}

}  // namespace

CLandRankingBoard* CLandRankingBoard::create() {
    return CreatePopup<CLandRankingBoard>(kRankingPopupName);
}

bool CLandRankingBoard::init() {
    return InitFrame({.layout = layout::kRankingBoard,
                      .packs = {"RankingBoard"},
                      .topNode = "RankingTopNode",
                      .title = "RankingTitle",
                      .centreNode = "RankingCentorNode",
                      .background = "RankingBG"});
}

void CLandRankingBoard::BuildContent() {
    BuildTabs();

    m_tabMarker.Build(layout::kRankingBoard, m_centreNode);

    m_scrollView = AddScrollViewCom(layout::kRankingBoard, "RankingScrollView", m_centreNode);
    if (m_scrollView) m_scrollView->setScrollBarEnabled(false);

    // At the table the player has just played for points; elsewhere coins come first.
    const bool atTable = CLandVantaMain::instance()->GetSceneType() == SceneType::kGameRoom;
    LoadRankingView(m_tabs[IndexOf(atTable ? Type::kXianShi : Type::kXunBuSi)]);
}

void CLandRankingBoard::BuildTabs() {
    for (std::size_t i = 0; i < kTabs.size(); ++i) {
        const Tab& tab = kTabs[i];
        engine::Button* button =
            AddButtonCom(layout::kRankingBoard, tab.button,
                         std::bind_front(&CLandRankingBoard::OnTouchRankingBtn, this), m_centreNode);
        if (!button) continue;
        m_tabs[i] = button;
        button->setTag(tab.type);
        button->setLocalZOrder(1);  // Over the arrow's glow.
        if (IsHidden(tab.type)) button->setVisible(false);

        engine::Sprite* icon = AddSpriteCom(layout::kRankingBoard, "BiSaiTypeLogo", button);
        if (HasCoinIcon(tab.type)) SetFrame(icon, kCoinIcon);
        m_captions[i] = AddSpriteCom(layout::kRankingBoard, "FontBtn", button);
    }
}

void CLandRankingBoard::Localized() {
    LocalizedIt(m_titleSprite, "KEY_RankingBoard_Title_Font");
}

void CLandRankingBoard::OnTouchRankingBtn(engine::Widget* sender, engine::TouchPhase phase) {
    if (!ButtonReleased(sender, phase, Feedback::kGrey)) return;
    // The protocol sends each at most once a minute; the tab shows what has arrived so far either way.
    if (sender->getTag() == Type::kXianShi) CNetSystem::instance()->RequireRankingList();
    if (sender->getTag() == Type::kXunBuSi) CNetSystem::instance()->RequireXunBuSiRankingList();
    LoadRankingView(sender);
}

void CLandRankingBoard::LoadRankingView(engine::Widget* tab) {
    if (!tab) return;
    const int type = tab->getTag();
    m_tabMarker.SlideTo(*tab);
    for (std::size_t i = 0; i < kTabs.size(); ++i) {
        if (!m_tabs[i]) continue;
        const bool chosen = m_tabs[i] == tab;
        const char* picture = chosen ? kTabYellow : kTabBlue;
        m_tabs[i]->loadTextures(picture, picture, {}, engine::PictureKind::kFrame);
        LocalizedIt(m_captions[i], CaptionKey(kTabs[i], chosen));
    }
    LoadRanking(type);
}

void CLandRankingBoard::ListArrived(int type) {
    if (type == m_shown) LoadRanking(type);
}

void CLandRankingBoard::CoinsChanged() {
    if (m_shown != Type::kXunBuSi || !m_centreNode) return;
    AskAgainIfOlderThanCoins(CLandVantaMain::instance()->m_xunBuSiRankingList);
    if (auto* score = dynamic_cast<engine::Label*>(m_centreNode->getChildByName("RankingSelfScore"))) {
        score->setString(LocalizedIt("KEY_UserInfo_JinBi_Font") + std::to_string(OwnCoins()));
    }
}

void CLandRankingBoard::LoadRanking(int type) {
    if (!m_scrollView) return;
    m_shown = type;
    m_scrollView->removeAllChildren();
    for (const char* name : kOwnPlace) {
        if (engine::Node* node = m_centreNode->getChildByName(name)) node->removeFromParent();
    }

    const CLandVantaMain* controller = CLandVantaMain::instance();
    if (type == Type::kXunBuSi) AskAgainIfOlderThanCoins(controller->m_xunBuSiRankingList);
    if (type == Type::kXianShi && !controller->m_rankingList.rows.empty()) return LoadRankingXianShi();
    if (type == Type::kXunBuSi && !controller->m_xunBuSiRankingList.rows.empty()) return LoadRankingXunBuSi();

    m_scrollView->setInnerContainerSize(engine::Size(kListWidth, kLeastListHeight));
    if (engine::Label* text = AddLabelCom(layout::kRankingBoard, "RankingText", m_scrollView)) {
        LocalizedIt(text, "KEY_RankingBoard_NoRank_Font");
        text->setPositionY(kNoRankY);
    }
}

void CLandRankingBoard::LoadRankingXianShi() {
    LoadList(CLandVantaMain::instance()->m_rankingList, Type::kXianShi);
}

void CLandRankingBoard::LoadRankingXunBuSi() {
    LoadList(CLandVantaMain::instance()->m_xunBuSiRankingList, Type::kXunBuSi);
}

void CLandRankingBoard::LoadList(const RankingList& list, int type) {
    float height = kRowHeight * static_cast<float>(list.rows.size()) + kListMargin;
    if (height < kLeastListHeight) height = kLeastListHeight;
    m_scrollView->setInnerContainerSize(engine::Size(kListWidth, height));

    BuildOwnPlace(list, type);
    float y = height - kFirstRowDrop;
    for (const rankingItem_t& item : list.rows) {
        AddRow(item, type, y);
        y -= kRowHeight;
    }
}

void CLandRankingBoard::BuildOwnPlace(const RankingList& list, int type) {
    AddSpriteCom(layout::kRankingBoard, "RankingSelfLogo", m_centreNode);
    if (engine::Label* rank = AddLabelCom(layout::kRankingBoard, "RankingUser", m_centreNode)) {
        // The server counts places from 1, and sends 0 for a player outside the list.
        const bool ranked = list.ownRank > 0;
        rank->setString(LocalizedIt("KEY_RankingBoard_CurRank_Font") +
                        (ranked ? std::to_string(list.ownRank) : LocalizedIt("KEY_RankingBoard_NotRanked_Font")));
    }
    if (engine::Label* score = AddLabelCom(layout::kRankingBoard, "RankingSelfScore", m_centreNode)) {
        const bool points = type == Type::kXianShi;
        const char* prefix = points ? "KEY_RankingBoard_FenShu_Font" : "KEY_UserInfo_JinBi_Font";
        score->setString(LocalizedIt(prefix) + std::to_string(points ? list.ownScore : OwnCoins()));
    }
    if (engine::Label* date = AddLabelCom(layout::kRankingBoard, "RankingDate", m_centreNode)) {
        date->setString(list.date);
    }
}

void CLandRankingBoard::AddRow(const rankingItem_t& item, int type, float y) {
    engine::Sprite* row = AddSpriteCom(layout::kRankingBoard, "RankingItem", m_scrollView);
    if (!row) return;
    row->setPosition(engine::Vec2(kRowX, y));

    AddRankDigits(row, item.rank);
    PlaceUserHeader(AddSpriteCom(layout::kRankingBoard, "RankingHeader", row), item.headUrl, item.headerID,
                    kAvatarZOrder);
    if (engine::Label* name = AddLabelCom(layout::kRankingBoard, "RankingUserName", row)) {
        name->setString(getSubName(item.nickName, kShownNameLength));
    }
    AddScore(row, item, type);
    // The medal carries its number, and lies over the digit.
    if (item.rank >= 1 && item.rank <= kMedalRanks) {
        SetFrame(AddSpriteCom(layout::kRankingBoard, "RankingNo", row),
                 "RankingBoard/icon_no" + std::to_string(item.rank) + ".png");
    }
}
