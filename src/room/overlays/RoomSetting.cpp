/*
 * Builds the settings popup from its layout and ties its controls to numbers in the user defaults.
 * LoadScene sets up the switches and the preview pages from what is stored; after that
 * ValueChanged, PageViewEvent and TurnTo write each change back as it happens, so closing has
 * nothing to save. The arrows only store and scroll: the table's background changes in
 * PageViewEvent, once the page view reports the turn. Two flags keep the first setup from being
 * taken for the player's doing.
 */
#include "room/overlays/RoomSetting.h"

#include <functional>

#include "app/LayoutBuilders.h"
#include "app/Localized.h"
#include "app/Model.h"
#include "app/Popups.h"
#include "app/VantaMain.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "engine/platform/OpenUrl.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/PageView.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Switch.h"
#include "foundation/UserDefault.h"
#include "room/LandlordGameRoom.h"
#include "room/overlays/LandlordAudioMusic.h"
#include "widgets/ButtonFeedback.h"

namespace {

constexpr char kVersionText[] = "V6.9.16";
constexpr float kMusicVolume = 0.7F;
constexpr float kEffectVolume = 1;
constexpr float kIndicatorHeight = 30;
constexpr float kTurnSeconds = 0.2F;

constexpr std::pair<const char*, const char*> kPacks[] = {
    {"GameSetting", "Pack/"}, {"bg_cjt", "Pvr/"}, {"bg_window_setting", "Pvr/"}};

using model::Controller;

int Stored(const char* key) {
    return TQUserDefault::getInstance()->getIntegerForKey(key);
}

void Store(const char* key, int value) {
    TQUserDefault::getInstance()->setIntegerForKey(key, value);
}

/// Empty unless the server has announced a newer version for this channel.
std::string UpdatePage() {
    return Controller().m_updateUrlMap[Controller().m_platInfo.platType];
}

}  // namespace

void OpenRoomSetting() {
    CRoomSetting::create()->Open(popups::kSettings);
}

CRoomSetting* CRoomSetting::create() {
    return CreatePopup<CRoomSetting>("");
}

bool CRoomSetting::init() {
    for (const auto& [name, folder] : kPacks) Controller().LoadPackTexture(name, folder);
    Controller().LoadRoomSettingJsonPos();
    LoadScene();
    return true;
}

void CRoomSetting::cleanup() {
    for (const auto& [name, folder] : kPacks) Controller().UnLoadPackTexture(name, folder);
    CPanelPopup::cleanup();
}

const engine::Node* CRoomSetting::Panel() const {
    return m_settingBg;
}

void CRoomSetting::LoadScene() {
    // ValueChanged makes no click while this is true, so that putting the switches into their
    // stored state stays silent.
    m_initialising = true;
    m_settingNode = AddNodeRoomSetting("SettingNode", this);
    m_settingBg = AddSpriteRoomSetting("SettingBG", m_settingNode);
    m_sceneViewBg = AddSpriteRoomSetting("SceneViewBG", m_settingNode);
    m_title = AddSpriteRoomSetting("SettingTitle", m_settingNode);

    engine::Node* group = AddNodeRoomSetting("SettingKaiNode", m_settingNode);
    AddCaptions(group);
    AddSwitch(group, "SwitchMusic", kMusic, setting::kMusicVolume);
    AddSwitch(group, "SwitchEffect", kEffects, setting::kEffectVolume);
    AddSwitch(group, "SwitchNewUser", kStory, setting::kShowStory);

    AddButtonRoomSetting("ButtonNext", std::bind_front(&CRoomSetting::OnNextBtn, this), m_settingNode);
    AddButtonRoomSetting("ButtonPre", std::bind_front(&CRoomSetting::OnPreBtn, this), m_settingNode);
    AddPreviews();
    // Needs the pages that AddPreviews made. The flag is set only if a turn was asked for;
    // otherwise the player's first choice would be swallowed.
    m_skipPageEvent = UpdateRoomScene();
    m_initialising = false;

    if (!UpdatePage().empty()) {
        AddButtonRoomSetting("UpdateBtn", std::bind_front(&CRoomSetting::OnUpdateVersion, this), group);
    }
    Localized();
}

void CRoomSetting::AddCaptions(engine::Node* group) {
    LocalizedIt(AddLabelCom(layout::kRoomSetting, "FontBeiJingMusic", group), "Key_Setting_BeiJingMusic_Font");
    LocalizedIt(AddLabelCom(layout::kRoomSetting, "FontEffect", group), "Key_Setting_MusicEffect_Font");
    LocalizedIt(AddLabelCom(layout::kRoomSetting, "FontJuQing", group), "Key_Setting_JuQing_Font");
    if (auto* version = AddLabelCom(layout::kRoomSetting, "VersionLabel", group)) version->setString(kVersionText);
}

void CRoomSetting::AddSwitch(engine::Node* group, const std::string& name, Option option, const char* key) {
    engine::Switch* control = AddControlSwitchSetting(name, group);
    control->setName(name);
    control->setTag(option);
    control->setValueChangedCallback(std::bind_front(&CRoomSetting::ValueChanged, this));
    control->setOn(Stored(key) == 1);
}

void CRoomSetting::AddPreviews() {
    m_bgPageView = AddPageViewRoomSetting("BGPageView", m_settingNode);
    if (!m_bgPageView) return;
    m_bgPageView->setIndicatorPicture("GameSetting/icon_diaan.png", engine::PictureKind::kFrame);
    m_bgPageView->setPageTurnedCallback(std::bind_front(&CRoomSetting::PageViewEvent, this));

    const engine::Size view = m_bgPageView->getContentSize();
    for (const std::string& file : Controller().m_roomBgPreviewList) {
        auto* page = engine::Panel::create();
        // A picture that cannot be created leaves an empty page rather than none, so that the
        // later pages keep their numbers.
        if (auto* preview = engine::ImageView::create(file)) {
            // Centred in what a strip of 30 for the indicator leaves free: in a view 330 high, y
            // is (330 + 30) / 2 = 180, the middle of the span from 30 to 330.
            preview->setPosition(view.width / 2, (view.height + kIndicatorHeight) / 2);
            page->addChild(preview);
        }
        m_bgPageView->addPage(page);
    }
}

bool CRoomSetting::UpdateRoomScene() {
    const int page = Stored(setting::kSceneBackground);
    // With five pages, a stored 5 or -1 has no page: the view stays where it is and there is no
    // event to skip.
    if (!m_bgPageView || page < 0 || page >= m_bgPageView->getPageCount()) return false;
    m_bgPageView->scrollToPage(page, 0);
    return true;
}

void CRoomSetting::Localized() {
    LocalizedIt(m_title, "Key_Setting_Title_Font");
}

void CRoomSetting::ValueChanged(engine::Switch* sender) {
    if (!m_initialising) PlayButtonClick();

    const bool on = sender->isOn();
    switch (static_cast<Option>(sender->getTag())) {
        case kMusic:
            CLandlordAudioMusic::instance()->SetBGVolume(on ? kMusicVolume : 0);
            // The volume keys hold 1 or 0, not a loudness, and AddSwitch shows the switch as on
            // only for a 1.
            Store(setting::kMusicVolume, on);
            break;
        case kEffects:
            CLandlordAudioMusic::instance()->SetEffectVolume(on ? kEffectVolume : 0);
            Store(setting::kEffectVolume, on);
            break;
        case kStory:
            Store(setting::kNewUserTip, on);
            Store(setting::kShowStory, on);
            break;
    }
}

void CRoomSetting::PageViewEvent(engine::PageView* sender) {
    // Clears the flag as it tests it, so just one event is passed over. Without this, opening the
    // popup would store the page and change the scene again.
    if (std::exchange(m_skipPageEvent, false)) return;

    const int page = sender->getCurrentPageIndex();
    Store(setting::kSceneBackground, page);
    const std::vector<std::string>& backgrounds = Controller().m_roomBgList;
    auto* room = GetGlobalScene()->getChildByTag<CLandlordGameRoom>(kGameRoomTag);
    // With no game room in the scene the choice is just stored. The page number picks from
    // m_roomBgList here and from the preview list in AddPreviews, so both lists must keep the same
    // order.
    if (room && page >= 0 && page < std::ssize(backgrounds)) room->ChangeScene(backgrounds[page]);
}

void CRoomSetting::OnPreBtn(engine::Widget* sender, engine::TouchPhase phase) {
    if (!ButtonReleased(sender, phase, Feedback::kScale)) return;
    // Counts from the stored page, which TurnTo updates before the scroll ends: two quick taps at
    // page 3 lead to 2 and then to 1. Page 0 goes no further back.
    if (const int page = Stored(setting::kSceneBackground); page > 0) TurnTo(page - 1);
}

void CRoomSetting::OnNextBtn(engine::Widget* sender, engine::TouchPhase phase) {
    if (!ButtonReleased(sender, phase, Feedback::kScale)) return;
    const int page = Stored(setting::kSceneBackground);
    // With five backgrounds, page 3 goes on to 4, and 4 is the last. std::ssize is signed, so an
    // empty list gives a limit of -1 and page 0 stays put.
    if (page < std::ssize(Controller().m_roomBgList) - 1) TurnTo(page + 1);
}

void CRoomSetting::TurnTo(int page) {
    Store(setting::kSceneBackground, page);
    if (m_bgPageView) m_bgPageView->scrollToPage(page, kTurnSeconds);
}

void CRoomSetting::OnUpdateVersion(engine::Widget* sender, engine::TouchPhase phase) {
    if (!ButtonReleased(sender, phase, Feedback::kGrey)) return;
    if (const std::string page = UpdatePage(); !page.empty()) engine::openUrl(page);
    DismissIt(this);
}
