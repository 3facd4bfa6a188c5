/*
 * Shows the local player's profile and lets the name, age, sex, picture and social accounts be
 * changed. InitVar copies the current values into working members before the rest is built. The
 * edit boxes and the sex buttons change these copies; cleanup then calls RequireServerUpdate,
 * which writes what differs to the host's record and g_MyUserData and sends it as one JSON
 * request. A new name shows in the lobby earlier, through ShowNameInLobby, and m_previewing
 * remembers that it does. The picture takes another path, through the callback handed to the
 * chooser.
 */
#include "rankings/LandlordUserInfo.h"

#include <json/json.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdio>
#include <functional>
#include <optional>
#include <string_view>
#include <utility>

#include "app/LayoutBuilders.h"
#include "app/Localized.h"
#include "app/Model.h"
#include "app/Popups.h"
#include "app/VantaMain.h"
#include "engine/Label.h"
#include "engine/Ref.h"
#include "engine/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "foundation/CirSprite.h"
#include "foundation/Format.h"
#include "foundation/GameEngine.h"
#include "foundation/LayoutNodeMap.h"
#include "foundation/Text.h"
#include "foundation/UserData.h"
#include "foundation/UserDefault.h"
#include "halls/SumHall.h"
#include "login/AccountForm.h"
#include "login/AlterScene.h"
#include "login/RegisterScene.h"
#include "protocol/NetSystem.h"
#include "rankings/RankingSupport.h"
#include "rules/LandlordMain.h"
#include "widgets/ButtonFeedback.h"

using engine::EditBox;
using engine::TouchPhase;
using engine::Widget;
using layout::kUserInfo;

namespace {

// The head lies lowest of the three. The button that changes it and the country flag come above
// it, and the camera and the level icon above those.
constexpr int kHeadZOrder = 10;
constexpr int kOverHeadZOrder = 20;
constexpr int kTopZOrder = 30;

constexpr int kLowestLevel = 1;
constexpr int kHighestLevel = 23;
constexpr float kLevelIconScale = 0.68F;

constexpr int kOldestAge = 120;
constexpr int kShortestName = 2;
constexpr char kMale[] = "XingBieNanSel";
constexpr char kFemale[] = "XingBieNvSel";
constexpr char kFieldPicture[] = "#UserInfo/bg_nicheng.png";
/// What the server sends for an account that the player never gave.
constexpr char kNoAccount[] = "NULL";
/// The placeholders are what the player reads, so they are darker than the engine's grey on this paper.
constexpr engine::Color3 kPlaceholderColor{118, 96, 78};

constexpr Feedback kSexFeedback = Feedback::kFaint;
constexpr Feedback kAccountFeedback = Feedback::kFaint;
constexpr Feedback kBindFeedback = Feedback::Tint(200);
constexpr Feedback kHeadFeedback = Feedback::Tint(200);

// The script is chosen at each call of Text, so the tables can be compile-time constants.
struct Scripted {
    const char* simplified;
    const char* traditional;

    std::string Text() const { return IsSimplifiedChinese() ? simplified : traditional; }
};

/// By the login type of the settings: none, guest, phone, WeChat, Facebook.
constexpr std::array<Scripted, 5> kAccountKinds{{{"", ""},
                                                 {"(当前为游客账号)", "(當前為遊客賬號)"},
                                                 {"(当前为手机账号)", "(當前為手機賬號)"},
                                                 {"(当前为微信账号)", "(當前為微信賬號)"},
                                                 {"(当前为Facebook账号)", "(當前為Facebook賬號)"}}};
constexpr Scripted kGameId{"游戏ID: ", "遊戲ID: "};
constexpr Scripted kWins{"胜", "勝"};
constexpr Scripted kLosses{"负", "負"};

using model::HostPlayer;

// The size of the std::string would not do, because it counts bytes: a single Chinese character
// takes three in UTF-8 and would pass for a name of the shortest length.
int CharacterCount(const std::string& text) {
    return PondoStringUtil::create(text).getLength();
}

/// The number at the start of the text, after any blanks, as C reads a decimal; nothing when there is none. Far too
/// many digits give a number that is merely far too large.
std::optional<long long> LeadingNumber(std::string_view text) {
    constexpr long long kCap = 1'000'000'000'000;
    const auto blank = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    const bool negative = text.starts_with('-');
    if (negative || text.starts_with('+')) text.remove_prefix(1);
    // A sign needs a digit right after it: "+" and "- 5" give nothing, while " -5" gives -5 and
    // "25x" gives 25.
    if (text.empty() || !std::isdigit(static_cast<unsigned char>(text.front()))) return std::nullopt;
    long long value = 0;
    for (const char c : text) {
        if (!std::isdigit(static_cast<unsigned char>(c))) break;
        // The cap is applied after every digit, so the product never passes ten times the cap plus
        // nine, which a long long holds easily. A long run of digits stays at the cap instead of
        // overflowing.
        value = std::min(kCap, value * 10 + (c - '0'));
    }
    return negative ? -value : value;
}

// An empty account and the server's marker for a missing one both show the localized hint, so the
// marker itself never appears in a box.
std::string SocialPlaceholder(const std::string& account) {
    return account.empty() || account == kNoAccount ? LocalizedIt("str_userinfo_empty_info") : account;
}

std::string LevelText(const CLandlordPlayer& host) {
    return "LV." + std::to_string(host.m_userLevel) + " / Exp." + std::to_string(host.m_exp) + " / " + host.m_levelName;
}

std::string RecordText(const CLandlordPlayer& host) {
    int wins = 0;
    int losses = 0;
    host.GetUserWinTimes(wins, losses);
    return std::to_string(wins) + kWins.Text() + std::to_string(losses) + kLosses.Text();
}

std::string WinRateText(const CLandlordPlayer& host) {
    std::array<char, 16> text{};
    // The cast drops any fraction, so 56.9 shows as 56%. Sixteen characters hold any 32-bit int
    // with its sign, the percent sign and the terminator.
    std::snprintf(text.data(), text.size(), "%d%%", static_cast<int>(host.m_winRate));
    return text.data();
}

void SetText(engine::Label* label, const std::string& text) {
    if (label) label->setString(text);
}

}  // namespace

CLandlordUserInfo* CLandlordUserInfo::create() {
    return CreatePopup<CLandlordUserInfo>(kName);
}

bool CLandlordUserInfo::init() {
    return InitFrame({.layout = kUserInfo,
                      .packs = {"UserInfo", "LevelIconLogo", "LevelIconFont", "HelpBoard", "SubPack/uploadIcon"},
                      .topNode = "HelpNodeTop",
                      .title = "HelpTitle",
                      .centreNode = "UserInfoNode",
                      .background = "UserInfoBG",
                      .dimmed = false});
}

// However the board leaves, and an edit still open has ended by now.
void CLandlordUserInfo::cleanup() {
    // Sending from here covers each way of closing, including the removal in
    // OnChangeAccountButton, so no button has to send the edits itself.
    RequireServerUpdate();
    CBoardFrame::cleanup();
}

// The build

void CLandlordUserInfo::BuildContent() {
    // This comes first because the edit boxes take their placeholders from the working copies, and
    // because it arms RequireServerUpdate through m_loaded.
    InitVar();
    m_contentNode = m_centreNode;
    m_contentBg = m_boardBg;
    DropTextureOnRemoval(m_topBg);
    if (!m_contentNode) return;
    AddLabels();
    AddUserHeader();
    AddRecord();
    if (engine::Button* change =
            AddButtonCom(kUserInfo, "HeaderHuang", std::bind_front(&CLandlordUserInfo::OnChangeHeadImgButton, this),
                         m_contentNode)) {
        change->setLocalZOrder(kOverHeadZOrder);
    }
    AddAccount();
    AddSexButtons();
    AddLevelIcon();
    if (engine::ImageView* camera = AddImageViewCom(kUserInfo, "CameraIcon", m_contentNode)) {
        camera->setLocalZOrder(kTopZOrder);
    }
    AddCountryFlag();
    AddEditBoxes();
}

void CLandlordUserInfo::Localized() {
    LocalizedIt(m_titleSprite, "KEY_UserInfo_Title_Font");
}

void CLandlordUserInfo::InitVar() {
    const CLandlordPlayer& host = HostPlayer();
    m_sex = host.m_sex;
    m_nickName = host.m_nickName;
    m_age = g_MyUserData->getAge();
    m_facebook = g_MyUserData->getFacebook();
    m_lineAccount = g_MyUserData->getLineAccount();
    m_wechat = g_MyUserData->getWechat();
    m_momo = g_MyUserData->getMomo();
    m_loaded = true;
}

void CLandlordUserInfo::AddLabels() {
    constexpr std::pair<const char*, const char*> kCaptions[] = {
        {"NiCheng", "KEY_UserInfo_NickName_Font"},
        {"JieJi", "str_userinfo_onlinetime"},
        {"XingBie", "KEY_UserInfo_XingBie_Font"},
        {"XingBieNanLabel", nullptr},
        {"XingBieNvLabel", nullptr},
        {"JinBi", "KEY_UserInfo_JinBi_Font"},
        {"LevelLabel", "KEY_UserInfo_DengJi_Font"},
        {"ZhanJi", "KEY_UserInfo_ZhanJi_Font"},
        {"WinRatio", "KEY_UserInfo_ShengLv_Font"},
        {"AgeLabel", "str_user_info_board_age"},
        {"FacebookLabel", "str_user_info_board_fb"},
        {"LineAccountLabel", "str_user_info_board_line"},
        {"WeChatLabel", "str_user_info_board_wechat"},
        {"MomoLabel", "str_user_info_board_momo"},
    };
    // A null key leaves the label's text as the layout builder made it; the two labels beside the
    // sex buttons are of this kind.
    for (const auto& [name, key] : kCaptions) {
        engine::Label* label = AddLabelCom(kUserInfo, name, m_contentNode);
        if (key) LocalizedIt(label, key);
    }
    AddSpriteCom(kUserInfo, "icon_jinbi", m_contentNode);
}

void CLandlordUserInfo::AddRecord() {
    const CLandlordPlayer& host = HostPlayer();
    // The time played goes on while the board is open.
    if (engine::Label* playTime = AddLabelCom(kUserInfo, "JieJi_Define", m_contentNode)) {
        // The callback keeps a bare pointer to the label, so it is scheduled on that same label
        // and not on a node that might outlive it. The direct call fills the text for the first
        // second, before the timer fires.
        const auto show = [playTime](float /*elapsed*/) {
            SetText(playTime, SecondsToVisitualF(g_MyUserData->OnlineSecondsNow()));
        };
        show(0);
        playTime->schedule("PlayTime", 1.0F, show);
    }
    SetText(AddLabelCom(kUserInfo, "JinBi_Define", m_contentNode), std::to_string(host.GetUserMoney()));
    SetText(AddLabelCom(kUserInfo, "LevelLabel_Define", m_contentNode), LevelText(host));
    SetText(AddLabelCom(kUserInfo, "ZhanJi_Define", m_contentNode), RecordText(host));
    SetText(AddLabelCom(kUserInfo, "WinRatio_Define", m_contentNode), WinRateText(host));
}

void CLandlordUserInfo::AddAccount() {
    const int loginType = TQUserDefault::getInstance()->getIntegerForKey(setting::kLoginType);
    // Binding a phone is offered just to a guest whose user data asks for it; for other logins the
    // button is not created.
    if (g_MyUserData->getNeedBind() && loginType == static_cast<int>(LoginType::kGuest)) {
        AddButtonCom(kUserInfo, "BindPhoneBtn", std::bind_front(&CLandlordUserInfo::OnBindPhoneButton, this),
                     m_contentNode);
    }
    SetText(AddLabelCom(kUserInfo, "GameIDLabel", m_contentNode),
            kGameId.Text() + std::to_string(HostPlayer().m_userId));
    // The stored number is checked before it is used as an index, so a value outside 0 to 4 gives
    // an empty text, as type 0 does.
    const bool known = loginType >= 0 && loginType < std::ssize(kAccountKinds);
    SetText(AddLabelCom(kUserInfo, "IDLoginLabel", m_contentNode),
            known ? kAccountKinds[static_cast<std::size_t>(loginType)].Text() : std::string());
    AddButtonCom(kUserInfo, "ChangeAccountBtn", std::bind_front(&CLandlordUserInfo::OnChangeAccountButton, this),
                 m_contentNode);
}

void CLandlordUserInfo::AddSexButtons() {
    const auto callback = std::bind_front(&CLandlordUserInfo::OnChangeSexButton, this);
    engine::Button* male = AddButtonCom(kUserInfo, kMale, callback, m_contentNode);
    // The tag is the very value that OnChangeSexButton stores in m_sex: 0 for the male button, 1
    // for the female one.
    if (male) male->setTag(0);
    engine::Button* female = AddButtonCom(kUserInfo, kFemale, callback, m_contentNode);
    if (female) female->setTag(1);
    m_sexMarker = AddSpriteCom(kUserInfo, "iconSelSex", m_contentNode);
    // Any value but 0 selects the female button. The marker takes the place of the button it
    // marks, here and again on each tap.
    if (engine::Button* selected = HostPlayer().m_sex != 0 ? female : male; selected && m_sexMarker) {
        m_sexMarker->setPosition(selected->getPosition());
    }
}

void CLandlordUserInfo::AddLevelIcon() {
    const int hostLevel = HostPlayer().m_userLevel;
    // A level outside 1 to 23 has no badge here and falls back to level 1, so both 0 and 24 show
    // the first badge.
    const std::string level =
        std::to_string(hostLevel >= kLowestLevel && hostLevel <= kHighestLevel ? hostLevel : kLowestLevel);
    engine::Sprite* icon = AddSpriteCom(layout::kLevelBoard, "LandLevel" + level, m_contentNode);
    if (!icon) return;
    LocalizedIt(AddSpriteCom(layout::kLevelBoard, "LandLevelFont" + level, icon), "Key_Landlord_LevelFont_" + level);
    // The badge comes from the level board's layout, so its place there is overridden with the one
    // that this board's layout keeps for it. The title is a child of the icon and shrinks with it.
    icon->setPosition(GetSpritePos("UserLevelLogo", CLandVantaMain::instance()->GetJsonValueByName(kUserInfo)));
    icon->setScale(kLevelIconScale);
    icon->setLocalZOrder(kTopZOrder);
}

void CLandlordUserInfo::AddCountryFlag() {
    engine::Button* flag = AddButtonCom(
        kUserInfo, "CountrySelectBtn", std::bind_front(&CLandlordUserInfo::OnChangeCountryButton, this), m_contentNode);
    if (!flag) return;
    const std::string picture = CountryFlagPicture(CLandVantaMain::instance()->m_platInfo.countryCode);
    flag->loadTextures(picture, picture);
    flag->setLocalZOrder(kOverHeadZOrder);
}

void CLandlordUserInfo::AddEditBoxes() {
    m_nameBox = AddEditBox("NameTextField", HostPlayer().m_nickName);
    m_ageBox = AddEditBox("AgeTextField", std::to_string(m_age));
    // AddEditBox has just set the single-line mode, so the numeric mode must be set after it
    // returns.
    if (m_ageBox) m_ageBox->setInputMode(EditBox::InputMode::kNumeric);
    m_facebookBox = AddEditBox("FaceBookTextField", SocialPlaceholder(m_facebook));
    m_lineBox = AddEditBox("LineTextField", SocialPlaceholder(m_lineAccount));
    m_wechatBox = AddEditBox("WeChatTextField", SocialPlaceholder(m_wechat));
    m_momoBox = AddEditBox("MomoTextField", SocialPlaceholder(m_momo));
}

EditBox* CLandlordUserInfo::AddEditBox(const char* name, const std::string& placeholder) {
    EditBox* box = AddEditBoxCom(kUserInfo, name, m_contentNode, kFieldPicture);
    if (!box) return nullptr;
    box->setDelegate(this);
    box->setFontColor(engine::color::kBlack);
    box->setPlaceholderColor(kPlaceholderColor);
    box->setInputMode(EditBox::InputMode::kSingleLine);
    box->setInputFlag(EditBox::InputFlag::kInitialCapsWord);
    box->setReturnKey(EditBox::ReturnKey::kDone);
    // The box starts empty and shows the current value as a placeholder. Its text is therefore
    // what was typed, and TakeAge and TakeSocialAccount can tell an untouched box by an empty one.
    box->setText("");
    box->setPlaceholder(placeholder);
    return box;
}

void CLandlordUserInfo::AddUserHeader() {
    m_headPlaceholder = AddSpriteCom(kUserInfo, "UserHeader", m_contentNode);
    if (!m_headPlaceholder) return;
    // The placeholder is never seen. It stays in the tree because BuildHead reads the place and
    // size from it each time the head is made anew.
    m_headPlaceholder->setVisible(false);
    m_headPlaceholder->setLocalZOrder(kHeadZOrder);
    BuildHead();
}

void CLandlordUserInfo::BuildHead() {
    const engine::Size size = m_headPlaceholder->getContentSize();
    // The content size leaves out the node's own scale, so it is multiplied in: a placeholder 100
    // wide at scale 1.2 gives a head 120 wide.
    m_head = CreateUserHeader(
        *g_MyUserData, m_headPlaceholder->getPosition(),
        engine::Size(size.width * m_headPlaceholder->getScaleX(), size.height * m_headPlaceholder->getScaleY()),
        m_contentNode, true);
    if (m_head) m_head->setLocalZOrder(kHeadZOrder);
}

void CLandlordUserInfo::UpdateUserHeaderImg() {
    // The member is cleared before the old head is removed, so it holds no stale pointer if no new
    // head is built. The lobby has a head of its own and is told last.
    if (CCirSprite* old = std::exchange(m_head, nullptr)) old->removeFromParent();
    if (m_headPlaceholder) BuildHead();
    if (CLandSumHall* lobby = CLandVantaMain::instance()->GetSumHallScene()) lobby->UpdateUserHeader();
}

// Edits

void CLandlordUserInfo::editBoxTextChanged(EditBox* box, const std::string& /*text*/) {
    // Boxes are added and never taken out, so once a box has been typed in, ending an edit with it
    // empty counts as a deletion.
    m_typedIn.insert(box);
}

// The return key and the end of the edit both come here, with the same result.
void CLandlordUserInfo::OnEditBoxComplete(EditBox* box) {
    if (!box) return;
    if (box == m_ageBox) {
        TakeAge(box);
    } else if (box == m_facebookBox) {
        TakeSocialAccount(box, m_facebook);
    } else if (box == m_lineBox) {
        TakeSocialAccount(box, m_lineAccount);
    } else if (box == m_wechatBox) {
        TakeSocialAccount(box, m_wechat);
    } else if (box == m_momoBox) {
        TakeSocialAccount(box, m_momo);
    } else if (box == m_nameBox) {
        m_nickName = box->getText();
        UpdateUserName();
    }
}

// An empty box keeps the age, and says which.
void CLandlordUserInfo::TakeAge(EditBox* box) {
    const std::string text = box->getText();
    if (text.empty()) return box->setPlaceholder(std::to_string(m_age));
    // Text without a leading number counts as 0, and 0 and 120 are both accepted. With -3 or 121
    // the age becomes 0 and the box is rewritten to say so.
    const long long age = LeadingNumber(text).value_or(0);
    if (age < 0 || age > kOldestAge) {
        m_age = 0;
        box->setText("0");
        return;
    }
    m_age = static_cast<int>(age);
}

// Passing through a box leaves it empty, which must not clear the account: only deleting what was typed does.
void CLandlordUserInfo::TakeSocialAccount(EditBox* box, std::string& account) {
    std::string text = box->getText();
    if (text.empty() && !m_typedIn.contains(box)) return;
    account = std::move(text);
    if (account.empty()) box->setPlaceholder(LocalizedIt("str_userinfo_empty_info"));
}

// A name that will not be sent must not stay in the lobby either.
void CLandlordUserInfo::UpdateUserName() {
    const std::string& current = HostPlayer().m_nickName;
    // An empty box ends here too, as it has no characters: the placeholder shows the current name
    // again, and any preview in the lobby is taken back. RequireServerUpdate applies the same
    // minimum, so such a name is not sent.
    if (CharacterCount(m_nickName) < kShortestName) {
        if (m_nameBox) m_nameBox->setPlaceholder(current);
        if (m_previewing) ShowNameInLobby(current);
        return;
    }
    if (m_nickName == current) {
        if (m_previewing) ShowNameInLobby(current);
        return;
    }
    ShowNameInLobby(m_nickName);
}

// The lobby reads the host's record, which keeps the name it had until the changes are sent.
void CLandlordUserInfo::ShowNameInLobby(const std::string& nickName) {
    engine::Node* parent = getParent();
    auto* lobby = parent ? dynamic_cast<CLandSumHall*>(parent->getChildByTag(kSumHallTag)) : nullptr;
    if (!lobby) return;
    CLandlordPlayer& host = HostPlayer();
    // The name is swapped in just for the time of the lobby's update and put back at once. Were it
    // left there, RequireServerUpdate would find no difference and would not send it. When
    // nickName refers to the host's own name, the swap changes nothing and m_previewing ends
    // false.
    const std::string kept = host.m_nickName;
    host.m_nickName = nickName;
    lobby->OnUpdateUserInfo();
    host.m_nickName = kept;
    m_previewing = nickName != kept;
}

void CLandlordUserInfo::RequireServerUpdate() {
    // The exchange lets the changes go out once at most, and not at all when InitVar never ran, as
    // the working copies would then hold no loaded values to compare.
    if (!std::exchange(m_loaded, false)) return;
    CLandlordPlayer& host = HostPlayer();
    Json::Value change;
    if (m_sex != host.m_sex) {
        change["sex"] = m_sex;
        host.m_sex = m_sex;
    }
    // The host's record gets the name here, ahead of the lobby's refresh further down, so that the
    // refresh shows the name that was kept: the new one if it was sent, the old one otherwise.
    if (CharacterCount(m_nickName) >= kShortestName && m_nickName != host.m_nickName) {
        change["nickname"] = m_nickName;
        g_MyUserData->setNickName(m_nickName);
        host.m_nickName = m_nickName;
    }
    if (m_age != g_MyUserData->getAge()) {
        change["age"] = m_age;
        g_MyUserData->setAge(m_age);
    }
    // Each row joins a JSON member to its working copy and its getter and setter, so one loop
    // treats the four accounts alike. Another account needs a row here, a box in AddEditBoxes and
    // a branch in OnEditBoxComplete.
    const struct {
        const char* member;
        const std::string& working;
        std::string (CUserData::*get)() const;
        void (CUserData::*set)(const std::string&);
    } kAccounts[] = {
        {"facebook", m_facebook, &CUserData::getFacebook, &CUserData::setFacebook},
        {"lineaccount", m_lineAccount, &CUserData::getLineAccount, &CUserData::setLineAccount},
        {"wechat", m_wechat, &CUserData::getWechat, &CUserData::setWechat},
        {"momo", m_momo, &CUserData::getMomo, &CUserData::setMomo},
    };
    for (const auto& account : kAccounts) {
        // An unchanged account is left out, so the request carries differences alone: a new WeChat
        // name by itself gives an object with the single member wechat.
        if (account.working == (g_MyUserData->*account.get)()) continue;
        change[account.member] = account.working;
        (g_MyUserData->*account.set)(account.working);
    }

    if (m_previewing) ShowNameInLobby(host.m_nickName);
    // What the writer makes of a change without members.
    constexpr std::string_view kNoChange = "null\n";
    const std::string text = Json::FastWriter().write(change);
    // A change that got no members is still a JSON null and not an empty object, hence the
    // comparison with that text. Without it, closing an unedited board would send a request.
    if (text.empty() || text == kNoChange) return;
    CNetSystem::instance()->RequireChangeUserInfoJson(text);
}

// Buttons

void CLandlordUserInfo::OnChangeSexButton(Widget* sender, TouchPhase phase) {
    if (!ButtonReleased(sender, phase, kSexFeedback)) return;
    if (m_sexMarker) m_sexMarker->setPosition(sender->getPosition());
    // Just the working copy changes. Tapping one button and then the other back before closing
    // leaves no difference, and nothing is sent for it.
    m_sex = sender->getTag();
}

void CLandlordUserInfo::OnChangeCountryButton(Widget* sender, TouchPhase phase) {
    ButtonReleased(sender, phase, Feedback::kClick);
}

// The login scene takes it from there: the records, the stored login and the connections stay as they are.
void CLandlordUserInfo::OnChangeAccountButton(Widget* sender, TouchPhase phase) {
    if (!ButtonReleased(sender, phase, kAccountFeedback)) return;
    // Removing the board first sends the pending edits through cleanup before the scene changes.
    // The board may be gone after this line, so the rest works with the controller alone.
    removeFromParent();
    CLandVantaMain* controller = CLandVantaMain::instance();
    controller->m_nextSceneType = NextScene::kLogin;
    controller->enterNextScene();
}

void CLandlordUserInfo::OnBindPhoneButton(Widget* sender, TouchPhase phase) {
    if (ButtonReleased(sender, phase, kBindFeedback))
        OpenOnLadder(CRegisterScene::create(CRegisterScene::kBind), popups::kRegister);
}

void CLandlordUserInfo::OnChangeHeadImgButton(Widget* sender, TouchPhase phase) {
    // The touch lands on the button over the head, so the press has to be shown on the head by a
    // separate call, in every phase and before the check for the release.
    ShowPress(m_head, phase, kHeadFeedback);
    if (!ButtonReleased(sender, phase, kHeadFeedback)) return;
    CAlterScene* chooser = CAlterScene::create();
    if (!chooser) return;
    // The callback holds a counted reference and not a bare this, so the board still exists when
    // the chooser calls back, even if it has left the scene by then.
    chooser->SetCallBack([self = engine::Ref<CLandlordUserInfo>(this)] { self->UpdateUserHeaderImg(); });
    OpenOnLadder(chooser, popups::kAvatarChooser);
}
