#include "login/LoginScene.h"

#include <functional>
#include <utility>

#include "app/AssetsUpdate.h"
#include "app/GameConfig.h"
#include "app/LayoutBuilders.h"
#include "app/Popups.h"
#include "app/VantaMain.h"
#include "app/platform/SysPublic.h"
#include "base/Clock.h"
#include "engine/Log.h"
#include "engine/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/VideoPlayer.h"
#include "foundation/Display.h"
#include "foundation/GameEngine.h"
#include "foundation/Ladder.h"
#include "foundation/PopuLayer.h"
#include "foundation/SpriteHelpers.h"
#include "foundation/UserDefault.h"
#include "login/PhoneLogin.h"
#include "login/VisitorFirstLogin.h"
#include "rewards/SubDialog.h"
#include "widgets/ButtonFeedback.h"

using engine::SocialKit;
using engine::TouchPhase;
using engine::Widget;

namespace {

constexpr char kPack[] = "LoadingScene";
constexpr char kOpeningFilm[] = "1111.mp4";

constexpr int kLogoZOrder = 99;
constexpr int kPanelZOrder = 100;

constexpr std::uint8_t kBackgroundOpacity = 173;
constexpr int kPanelDrop = -380;
constexpr float kShowSeconds = 0.5F;
constexpr float kHideSeconds = 0.3F;
constexpr float kAuthTipSeconds = 600;

constexpr int kMainlandChina = 1;

std::string EntryOr(const SocialKit::UserInfo& user, const std::string& key, const std::string& fallback = {}) {
    const auto entry = user.find(key);
    return entry == user.end() || entry->second.empty() ? fallback : entry->second;
}

void LogInWithFacebook(const SocialKit::UserInfo& user) {
    CLandVantaMain* controller = CLandVantaMain::instance();
    facebookLogin_t& login = controller->m_facebookLogin;
    login.pictureUrl = EntryOr(user, "iconurl");
    login.gender = EntryOr(user, "gender", "male");
    login.name = EntryOr(user, "name", "鬥地主英雄");
    login.userID = EntryOr(user, "uid");

    TQUserDefault* settings = TQUserDefault::getInstance();
    settings->setStringForKey(setting::kFacebookUid, login.userID);
    settings->setStringForKey(setting::kFacebookName, login.name);
    settings->setStringForKey(setting::kFacebookGender, login.gender);
    settings->setStringForKey(setting::kFacebookIconUrl, login.pictureUrl);
    settings->setIntegerForKey(setting::kFacebookTokenTime, static_cast<int>(base::WallSeconds()));

    controller->LoginGameByType(LoginType::kFacebook);
    controller->JugleEnterSumHall(true);
    settings->setIntegerForKey(setting::kLoginType, static_cast<int>(LoginType::kFacebook));
    SaveGameConfig();
}

}  // namespace

CLoginScene* CLoginScene::createLayer(engine::Scene* scene) {
    auto* layer = engine::create<CLoginScene>();
    if (layer) scene->addChild(layer, ZOrder(Ladder::kNewScreen), kLoginSceneTag);
    return layer;
}

engine::Scene* CLoginScene::createScene() {
    engine::Scene* scene = engine::Scene::create();
    createLayer(scene);
    return scene;
}

bool CLoginScene::init() {
    if (!CLandSceneBase::init()) return false;
    m_assetsUpdate = g_pAssetsUpdate;
    CLandVantaMain* controller = CLandVantaMain::instance();
    controller->LoadPackTexture(kPack);
    controller->LoadPackTexture("bg_top_sub", "Image/");
    controller->LoadLoadingSceneJsonPos();

    AddBackground();
    m_logo = AddSpriteLoginScene("LandlordLogo", this);
    if (m_logo) {
        m_logo->setVisible(false);
        m_logo->setLocalZOrder(kLogoZOrder);
    }
    m_buttonPanel = AddNodeLoginScene("LoadingNode", this);
    if (m_buttonPanel) m_buttonPanel->setLocalZOrder(kPanelZOrder);
    RecordPos();
    return true;
}

void CLoginScene::setVisible(bool visible) {
    CLandSceneBase::setVisible(visible);
    if (visible && std::exchange(m_firstShow, false)) return;

    if (m_background) std::exchange(m_background, nullptr)->removeFromParent();
    if (visible) {
        CLandVantaMain::instance()->LoadPackTexture(kPack);
        AddBackground();
        playShowAnim();
    } else {
        if (m_awaitingAccount) EndAwaitingAccount();
        // A board that was opened while the choices slid away would cover them on a return.
        removeChildByName(popups::kGuestBoard.name);
        CLandVantaMain::instance()->UnLoadPackTexture(kPack);
    }
}

void CLoginScene::cleanup() {
    // The update goes on after the scene: it keeps a reference to it for the rest of the process.
    if (m_assetsUpdate) {
        m_assetsUpdate->retain();
        std::exchange(m_assetsUpdate, nullptr)->removeFromParent();
    }
    CLandVantaMain::instance()->UnLoadPackTexture(kPack);
    CLandSceneBase::cleanup();
}

void CLoginScene::AddBackground() {
    m_background = AddSpriteLoginScene("LoadingBG", this);
    if (m_background) m_background->setOpacity(kBackgroundOpacity);
}

void CLoginScene::LoadSetting() {
    if (!m_buttonPanel) return;
    m_buttonPanel->removeAllChildren();
    const auto addChoice = [this](const char* name, void (CLoginScene::*handler)(Widget*, TouchPhase)) {
        return AddButtonLoginScene(name, std::bind_front(handler, this), m_buttonPanel);
    };
    engine::Button* phone = addChoice("MobileLoginBtn", &CLoginScene::OnPhoneLogin);
    addChoice("ClientLoginBtn", &CLoginScene::OnGuestLogin);
    if (g_pGameEngine->GetCountryAreaCode() != kMainlandChina) {
        engine::Button* facebook = addChoice("FBLoginBtn", &CLoginScene::facebookAuth);
        AddSpriteLoginScene("FBLogoFont", facebook);
        if (facebook && phone) facebook->setPosition(phone->getPosition());
        if (phone) phone->setVisible(false);
    }
    playShowAnim();
}

void CLoginScene::RecordPos() {
    if (m_buttonPanel) m_panelPosition = m_buttonPanel->getPosition();
}

void CLoginScene::RecoverPos() {
    if (m_buttonPanel) m_buttonPanel->setPosition(m_panelPosition);
}

void CLoginScene::playShowAnim() {
    RecoverPos();
    if (m_buttonPanel) MoveSpriteOut(m_buttonPanel, 0, kPanelDrop, 0, kShowSeconds);
}

void CLoginScene::playHideAnim() {
    const auto moveOn = [] { CLandVantaMain::instance()->PreLoadedAnimCallBack(); };
    if (!m_buttonPanel) return moveOn();
    MoveSpriteIn(m_buttonPanel, 0, kPanelDrop, 0, kHideSeconds, moveOn);
}

void CLoginScene::OnReturnCallBack(int show) {
    auto* open = GetChildFromRoot<CPopuLayer>(popups::kQuitQuestion.name);
    if (show == 0) return DismissItCallBack(open);
    if (open) {
        open->EnableTouchOnce();
        open->setVisible(true);
        open->setPosition(engine::Vec2());
        return;
    }
    CSubDialog* dialog = CSubDialog::create();
    if (!dialog) return;
    dialog->LocalizeQuitGame();
    dialog->SetCancleCallBack([] { kfSysPublic::instance()->Exit(); });
    OpenOnLadder(dialog, popups::kQuitQuestion);
}

void CLoginScene::OnPhoneLogin(Widget* sender, TouchPhase phase) {
    if (ButtonReleased(sender, phase, Feedback::kLogin)) OpenOnLadder(CPhoneLogin::create(), popups::kPhoneLogin);
}

void CLoginScene::OnGuestLogin(Widget* sender, TouchPhase phase) {
    if (!ButtonReleased(sender, phase, Feedback::kLogin)) return;
    CLandVantaMain* controller = CLandVantaMain::instance();
    if (controller->m_firstVisitor) {
        OpenOnLadderUnder(CVisitorFirstLogin::create(), popups::kGuestBoard, this);
        return;
    }
    controller->LoginGameByType(LoginType::kGuest);
    controller->m_nextSceneType = NextScene::kSumHall;
    playHideAnim();
}

void CLoginScene::facebookAuth(Widget* sender, TouchPhase phase) {
    if (!ButtonReleased(sender, phase, Feedback::kLogin)) return;
    engine::logInfo("授权");
    CLandVantaMain* controller = CLandVantaMain::instance();
    controller->AddTipMsgInprocess("Facebook auth...", kAuthTipSeconds);
    controller->m_facebookAuthState = FacebookAuth::kAsking;
    SocialKit::getInstance()->getUserInfo(SocialKit::kFacebook, authCallback);
}

void CLoginScene::OnWeChatLogin(Widget* sender, TouchPhase phase) {
    ButtonReleased(sender, phase, Feedback::kLogin);
}

void CLoginScene::showVideo() {
    auto* player = engine::VideoPlayer::create(kOpeningFilm);
    player->setContentSize(g_display.visibleSize);
    player->setPosition(engine::Vec2(g_display.centerX, g_display.centerY));
    player->setEventCallback(std::bind_front(&CLoginScene::videoEventCallback, this));
    addChild(player);
    player->play();
}

void CLoginScene::videoEventCallback(Widget*, int event) {
    if (event == engine::VideoPlayer::kCompleted) videoPlayOverCallback();
}

void authCallback(int, int status, const SocialKit::UserInfo& user) {
    CLandVantaMain* controller = CLandVantaMain::instance();
    controller->DeleteTipMsg(kBusyTipName);
    switch (status) {
        case SocialKit::kStatusSucceeded:
            controller->m_facebookAuthState = FacebookAuth::kLoggingIn;
            LogInWithFacebook(user);
            break;
        case SocialKit::kStatusFailed:
            controller->m_facebookAuthState = FacebookAuth::kError;
            controller->AddTipMsg(ReaderText("授权出错", "授權出錯"), kTipSeconds);
            break;
        case SocialKit::kStatusCancelled:
            controller->m_facebookAuthState = FacebookAuth::kCancelled;
            controller->AddTipMsg(ReaderText("取消授权", "取消授權"), kTipSeconds);
            break;
        default:
            controller->m_facebookAuthState = FacebookAuth::kOther;
    }
}
