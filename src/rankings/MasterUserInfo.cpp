/*
 * Builds the card in two layers: a panel with its background, which stays as long as the card, and
 * a content node that is emptied and filled anew for each record. Creation loads the packs and the
 * layout file, builds the panel, then shows the first record by the same path that later records
 * take. One of the three layout methods has to follow, since until then a touch outside the panels
 * does not close the card. The user id is kept after building, and ties the faces and the list to
 * the player shown.
 */
#include "rankings/MasterUserInfo.h"

#include <array>
#include <cstdint>
#include <string>
#include <utility>

#include "app/LayoutBuilders.h"
#include "app/Localized.h"
#include "app/VantaMain.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "foundation/CirSprite.h"
#include "foundation/Format.h"
#include "rankings/RankingSupport.h"

namespace {

constexpr const char* kPacks[] = {"RoomUserInfo", "LevelIconLogo", "LevelIconFont", "RankingBoard", "UserInfo"};
/// The order in which they go again.
constexpr const char* kPacksUnloaded[] = {"RoomUserInfo", "LevelIconLogo", "RankingBoard", "LevelIconFont", "UserInfo"};

constexpr int kAvatarZOrder = 100;
constexpr int kLevelIconZOrder = 30;
constexpr int kNameLength = 10;
constexpr float kSexIconGap = 28;
constexpr int kHighestLevel = 23;
constexpr float kLevelIconScale = 0.68F;
constexpr float kCompactScale = 0.68F;
constexpr float kLargeLevelIconScale = 1.48F;
constexpr float kLargeLevelIconY = -8;

/// How far right of the caption's start its value begins, and how wide the value may grow, in the layout's units.
constexpr float kSocialWidth = 216;
constexpr float kStatWidth = 270;
constexpr float kMoneyWidth = 380;

// The number becomes part of a layout node's name, so a level outside 1 to 23 falls back to 1: 23
// stays 23, while 0 and 24 both give 1.
int LevelShown(int level) {
    return level >= 1 && level <= kHighestLevel ? level : 1;
}

/// In whole percent, rounded down; the sum is taken wide so that no count overflows it.
int WinRatio(int wins, int losses) {
    const std::int64_t games = std::int64_t{wins} + losses;
    // Without games the ratio is 0, which avoids dividing by zero. The product is taken as a
    // double, so many wins cannot overflow it either; 2 wins and 1 loss give 66.67, cut to 66.
    return games == 0 ? 0 : static_cast<int>(wins * 100.0 / static_cast<double>(games));
}

// A missing account may come as an empty text or as the word "NULL" or "null"; these show the
// localized hint instead. The comparison is exact, so another spelling is shown as an account.
std::string SocialText(const std::string& account) {
    const bool given = !account.empty() && account != "NULL" && account != "null";
    return given ? account : LocalizedIt("str_userinfo_empty_info");
}

// Hands the label back so that the caller can measure or fit it. It is null when no label was
// built, and then no text is set.
engine::Label* AddText(const char* name, engine::Node* parent, const std::string& text) {
    engine::Label* label = AddLabelCom(layout::kUserInfoNew, name, parent);
    if (label) label->setString(text);
    return label;
}

}  // namespace

CMasterUserInfo* CMasterUserInfo::create(const landlordMasterUser_t& user) {
    return CreatePopup<CMasterUserInfo>("", user);
}

bool CMasterUserInfo::init(const landlordMasterUser_t& user) {
    if (!CPopuLayer::init()) return false;
    LoadPacks();
    // Has to come before InitView, whose builders look up their nodes in this layout.
    CLandVantaMain::instance()->LoadPosMapFile(layout::kUserInfoNew);
    m_cdLabel = nullptr;
    m_cdCover = nullptr;
    InitView(user);
    return true;
}

void CMasterUserInfo::LoadPacks() const {
    for (const char* pack : kPacks) CLandVantaMain::instance()->LoadPackTexture(pack);
}

void CMasterUserInfo::cleanup() {
    CLandVantaMain* controller = CLandVantaMain::instance();
    for (const char* pack : kPacksUnloaded) controller->UnLoadPackTexture(pack);
    // Only LoadFaceAmin sets m_facePack, so the other layouts have no faces' pack to give back.
    // Comparing with 1 yields the same flag that chose the pack when it was loaded.
    if (m_facePack != 0) controller->UnLoadPackTexture(FacePack(m_facePack == 1));
    CPopuLayer::cleanup();
}

// Builds what stays when the record changes. The faces and the list of masters are later hung on
// the same panel, beside the content node, and so move and scale with it.
void CMasterUserInfo::InitView(const landlordMasterUser_t& user) {
    m_panel = AddNodeCom(layout::kUserInfoNew, "UserInfoNode", this);
    if (!m_panel) return;
    m_bgImage = AddImageViewCom(layout::kUserInfoNew, "UserInfoBGRoom", m_panel);
    m_infoNode = AddNodeCom(layout::kUserInfoNew, "NormalNode", m_panel);
    LoadUserInfo(user);
}

void CMasterUserInfo::LoadUserInfo(const landlordMasterUser_t& user) {
    if (!m_infoNode) return;
    LoadPacks();
    // The avatar, name and level icon kept as members are children of this node, so their pointers
    // are stale until the Add methods below set them again. The rows of the masters' list hang
    // elsewhere, so the row whose touch brought us here survives.
    m_infoNode->removeAllChildren();
    m_userId = user.userID;
    AddAvatar(user);
    AddHeader(user);
    AddLevelIcon(user);
    AddDetails(user);
}

void CMasterUserInfo::AddAvatar(const landlordMasterUser_t& user) {
    m_headerSprite = AddSpriteCom(layout::kUserInfoNew, "UserHeader", m_infoNode);
    PlaceUserHeader(m_headerSprite, user.headUrl, user.headerID, kAvatarZOrder, /*square=*/true);
}

void CMasterUserInfo::AddHeader(const landlordMasterUser_t& user) {
    m_nameLabel = AddText("GameNameLabel", m_infoNode, getSubNameZE(user.nickName, kNameLength));
    if (engine::Sprite* sex = AddSpriteCom(layout::kUserInfoNew, "SexIdentify", m_infoNode)) {
        // Sex 0 shows the man's picture, any other value the woman's.
        sex->setSpriteFrame(user.sex == 0 ? "UserInfo/ManIdentify.png" : "UserInfo/WomanIdentify.png");
        // The icon follows the name's measured width, so the name must be set first: a name at x
        // 100 and 120 wide puts the icon at 100 + 120 + 28 = 248.
        if (m_nameLabel)
            sex->setPositionX(m_nameLabel->getPositionX() + m_nameLabel->getContentSize().width + kSexIconGap);
    }
    AddSpriteCom(layout::kUserInfoNew, "icon_jinbi", m_infoNode);
    FitScale(AddText("JinBi_Define", m_infoNode, std::to_string(user.money)), kMoneyWidth);
    AddText("GameIDLabel", m_infoNode, LocalizedIt("str_userinfo_game_id") + std::to_string(user.userID));

    // The badge is built in every layout, but its callback does nothing unless LoadMasterRank has
    // enabled the ranking.
    engine::Button* badge = AddButtonCom(layout::kUserInfoNew, "RankingHuang",
                                         std::bind_front(&CMasterUserInfo::OnRankingCallBack, this), m_infoNode);
    AddText("UserRankingLabel", badge, MasterPlaceText(user.ranking));

    engine::ImageView* record = AddImageViewCom(layout::kUserInfoNew, "RecordTitleImage", m_infoNode);
    AddText("IQLabel", record, std::to_string(user.iq));

    if (engine::ImageView* flag = AddImageViewCom(layout::kUserInfoNew, "CountryIndenty", m_infoNode)) {
        flag->loadTexture(CountryFlagPicture(user.countryID));
    }
}

void CMasterUserInfo::AddLevelIcon(const landlordMasterUser_t& user) {
    const std::string level = std::to_string(LevelShown(user.level));
    m_levelIcon = AddSpriteCom(layout::kLevelBoard, "LandLevel" + level, m_infoNode);
    if (!m_levelIcon) return;
    // The title is a child of the icon, so it takes on the icon's place and scale, also when the
    // icon is enlarged later.
    engine::Sprite* title = AddSpriteCom(layout::kLevelBoard, "LandLevelFont" + level, m_levelIcon);
    LocalizedIt(title, "Key_Landlord_LevelFont_" + level);
    // The icon is built from the level board's layout, so its place on this card is read from the
    // card's own layout.
    const auto& card = CLandVantaMain::instance()->GetJsonValueByName(layout::kUserInfoNew);
    m_levelIcon->setPosition(GetSpritePos("UserLevelLogo", card));
    m_levelIcon->setScale(kLevelIconScale);
    m_levelIcon->setLocalZOrder(kLevelIconZOrder);
}

void CMasterUserInfo::AddDetails(const landlordMasterUser_t& user) {
    constexpr std::array<std::pair<const char*, const char*>, 11> kCaptions{{
        {"AgeLabel", "str_userinfo_age"},
        {"FaceBookLabel", "str_userinfo_facebook"},
        {"LineAccountLabel", "str_userinfo_lineaccount"},
        {"WechatLabel", "str_userinfo_wechat"},
        {"MoMoLabel", "str_userinfo_momo"},
        {"LevelLabel", "str_userinfo_level"},
        {"ZhanJi", "str_userinfo_zhanji"},
        {"WinRatio", "str_userinfo_winratio"},
        {"OnlineTimeLabel", "str_userinfo_onlinetime"},
        {"BestBeiShuLabel", "str_userinfo_max_beishu"},
        {"BestMoneyLabel", "str_userinfo_max_win"},
    }};
    for (const auto& [name, key] : kCaptions) AddText(name, m_infoNode, LocalizedIt(key));

    AddText("AgeLabel_Define", m_infoNode, std::to_string(user.age));
    // Pointers to the record's own strings, which avoid copies; they are used only within this
    // call, while the record is still there.
    const std::pair<const char*, const std::string*> socials[] = {{"FaceBookLabel_Define", &user.facebook},
                                                                  {"LineLabel_Define", &user.lineAccount},
                                                                  {"WechatLabel_Define", &user.wechat},
                                                                  {"MomoLabel_Define", &user.momo}};
    for (const auto& [name, account] : socials) {
        // The label is built empty, and FitText gets the text together with the width it has to
        // keep to.
        if (engine::Label* label = AddText(name, m_infoNode, {})) FitText(label, SocialText(*account), kSocialWidth);
    }

    // The level is printed as the record has it, not limited as for the icon: level 30 reads
    // "LV.30" beside the icon of level 1.
    const std::string stats[][2] = {
        {"LevelLabel_Define", "LV." + std::to_string(user.level) + " / Exp." + std::to_string(user.exp)},
        {"ZhanJi_Define", std::to_string(user.winTimes) + LocalizedIt("str_room_master_info_win_font") + " / " +
                              std::to_string(user.lostTimes) + LocalizedIt("str_room_master_info_lost_font")},
        {"WinRatio_Define", std::to_string(WinRatio(user.winTimes, user.lostTimes)) + "%"},
        {"OnlineTimeLabel_Define", SecondsToVisitualF(user.onlineSumTime)},
        {"BestBeiShuLabel_Define", std::to_string(user.bestBei)},
        {"BestMoneyLabel_Define", std::to_string(user.bestWin)},
    };
    for (const auto& [name, text] : stats) {
        FitScale(AddText(name.c_str(), m_infoNode, text), kStatWidth);
    }
}

// Has to follow LoadUserInfo, which builds a new icon at the small scale and the layout's place.
// Only the height is changed here; the icon keeps its x.
void CMasterUserInfo::EnlargeLevelIcon() {
    if (!m_levelIcon) return;
    m_levelIcon->setScale(kLargeLevelIconScale);
    m_levelIcon->setPositionY(kLargeLevelIconY);
}

// Builds neither faces nor list, so their panels stay null and a touch anywhere off the record's
// background closes the card.
void CMasterUserInfo::LoadFaceAminS() {
    if (m_panel) m_panel->setScale(kCompactScale);
    m_rankingEnabled = false;
    m_closeOnOutside = true;
    EnlargeLevelIcon();
    m_cdSeconds = 0;
}

bool CMasterUserInfo::onTouchBegan(const engine::Touch& /*touch*/) {
    return true;
}

void CMasterUserInfo::onTouchEnded(const engine::Touch& touch) {
    if (!m_closeOnOutside || IsOnPanels(touch)) return;
    // Cleared before dismissing, so that another touch while the card is going does not dismiss it
    // a second time.
    m_closeOnOutside = false;
    DismissIt(this);
}

bool CMasterUserInfo::IsOnPanels(const engine::Touch& touch) const {
    // A panel that this layout did not build is null and counts as not touched, so one test serves
    // all three layouts.
    const auto isOn = [&touch](const engine::Node* panel) { return panel && !IsTouchOutside(touch, panel); };
    return isOn(m_bgImage) || isOn(m_facesTray) || isOn(m_rankingPanel);
}
