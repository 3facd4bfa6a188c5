// The loading phase: pictures decode in the background while the plane flies and the logo rises, and when the server
// has been heard too, the login goes on.
#include <utility>

#include "app/AssetsUpdate.h"
#include "app/LayoutBuilders.h"
#include "app/Localized.h"
#include "app/TexturePack.h"
#include "app/VantaMain.h"
#include "base/Clock.h"
#include "engine/Actions.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "engine/TextureCache.h"
#include "foundation/Display.h"
#include "foundation/Resources.h"
#include "foundation/UserDefault.h"
#include "login/LoginScene.h"
#include "room/overlays/PaiXingAnim.h"

using namespace engine::act;

namespace {

constexpr char kTableFolder[] = "RoomSceneImg/";

constexpr float kFlightDelaySeconds = 0.88F;
constexpr int kFlightCards = 20;
constexpr int kFlightSeat = 2;
constexpr float kLogoRise = 188;
constexpr float kLogoRiseSeconds = 0.3F;
constexpr int kSpinnerZOrder = 2;
constexpr float kSpinnerTurnSeconds = 2;
constexpr float kShortestLoadingSeconds = 0.3F;
constexpr std::time_t kFacebookTokenSeconds = 3600;
/// How long the lobby waits for the statistics once the account has come. They follow at once; a server that does not
/// send them must not keep the player out.
constexpr float kLongestFiguresWaitSeconds = 3;
constexpr char kFiguresWaitTimer[] = "FiguresWait";

/// The types of login that go to the server, and so end in its account data.
bool IsAnswered(LoginType type) {
    return type == LoginType::kGuest || type == LoginType::kPhone || type == LoginType::kFacebook;
}

const std::string& ChosenRoomBackground() {
    const std::vector<std::string>& backgrounds = CLandVantaMain::instance()->m_roomBgList;
    const int index = TQUserDefault::getInstance()->getIntegerForKey(setting::kSceneBackground);
    return backgrounds[index >= 0 && index < std::ssize(backgrounds) ? index : 0];
}

/// The last login's type while that can be repeated without the player.
LoginType AutomaticLoginType() {
    TQUserDefault* settings = TQUserDefault::getInstance();
    const auto type = static_cast<LoginType>(settings->getIntegerForKey(setting::kLoginType));
    const std::time_t tokenAge = base::WallSeconds() - settings->getIntegerForKey(setting::kFacebookTokenTime);
    return type == LoginType::kFacebook && tokenAge > kFacebookTokenSeconds ? LoginType::kNone : type;
}

}  // namespace

void CLoginScene::LoadProgress() {
    // Once: a return to this scene after a logout loads again, but the update is under way.
    if (m_assetsUpdate && !m_assetsUpdate->getParent()) {
        m_assetsUpdate->StartUpdate();
        addChild(m_assetsUpdate);
    }
    m_logoDone = false;
    m_finished = false;
    scheduleUpdate();
    LoadingPreTexture();
}

void CLoginScene::update(float seconds) {
    m_elapsed += seconds;
    FinishLoading();
}

void CLoginScene::LoadingPreTexture() {
    m_loadedCount = 0;
    m_requestCount = 0;
    LoadPictureAsyn(ChosenRoomBackground());
    LoadPictureAsyn("UI/UISmall/RoomSceneImg/bg_room_zbottom.jpg");
    LoadPackTextureAsyn("icon_zhuozi", kTableFolder);
    if (g_display.isRatioBelow14) LoadPackTextureAsyn("icon_zhuozi_ipad", kTableFolder);
    LoadPackTextureAsyn("bottom_infobar_bg", kTableFolder);
    for (const char* name : {"HallTop", "LittleSprite", "MainHallSprite", "SubPack/CoinNumber", "SubPack/AwardNum"}) {
        LoadPackTextureAsyn(name);
    }
    for (const char* name : {"Card/CardView_Sml", "Card/SmallCardView_Sml"}) LoadPackTextureAsyn(name, "", false);
    LoadPackTextureAsyn("LevelIconLogo");
    LoadPackTextureAsyn("LevelIconFont");
    LoadPackTextureAsyn("bg_shengji", "Image/");
    DelayStartFlyAnim();
}

// The completions hold on to the layer, which an update that restarts the game may remove before they come.
void CLoginScene::LoadPictureAsyn(const std::string& file) {
    ++m_requestCount;
    engine::textureCache().addImageAsync(
        file, [self = engine::Ref<CLoginScene>(this)](engine::Texture*) { self->loadedCallBack(); });
}

void CLoginScene::LoadPackTextureAsyn(const std::string& name, const std::string& folder, bool packed) {
    const TexturePack pack{name, folder, packed};
    ++m_requestCount;
    CLandVantaMain::instance()->m_packLoaded[name] = 1;
    engine::textureCache().addImageAsync(pack.SheetPath(),
                                         [self = engine::Ref<CLoginScene>(this), pack](engine::Texture* sheet) {
                                             self->LoadingTextureCallBack(sheet, pack.FrameListPath());
                                         });
}

// A sheet that failed counts too: a missing picture must not keep the player out.
void CLoginScene::LoadingTextureCallBack(engine::Texture* sheet, const std::string& frameList) {
    if (sheet) LoadTexturePlist(frameList, sheet);
    loadedCallBack();
}

void CLoginScene::loadedCallBack() {
    ++m_loadedCount;
    if (isRunning()) FinishLoading();
}

void CLoginScene::DelayStartFlyAnim() {
    scheduleOnce("DelayStartFlyAnim", kFlightDelaySeconds, [this](float) { StartFlyAnim(); });
}

void CLoginScene::StartFlyAnim() {
    CPaiXingAnim* flight = CPaiXingAnim::create(kFlightCards, CPaiXingAnim::kLogoFlight, kFlightSeat);
    if (!flight) return AnimCallBack();
    flight->setPosition(engine::Vec2(g_display.centerX, g_display.centerY));
    flight->setDelegate([this] { AnimCallBack(); });
    addChild(flight);
}

void CLoginScene::AnimCallBack() {
    const auto arrived = [this] {
        m_logoDone = true;
        ShowLoginAnim();
        FinishLoading();
    };
    if (!m_logo) return arrived();
    const engine::Vec2 place = m_logo->getPosition();
    m_logo->setPositionY(place.y - kLogoRise);
    m_logo->setVisible(true);
    m_logo->runAction(sequence(moveTo(kLogoRiseSeconds, place), arrived));
}

void CLoginScene::ShowLoginAnim() {
    RemoveSpinner();
    m_spinner = AddNodeLoginScene("LoadingNode", this);
    if (!m_spinner) return;
    m_spinner->setLocalZOrder(kSpinnerZOrder);
    AddSpriteLoginScene("LoadCenter", m_spinner);
    if (engine::Sprite* ring = AddSpriteLoginScene("LoadOutSide", m_spinner)) {
        ring->runAction(forever(rotateBy(kSpinnerTurnSeconds, 360)));
    }
    LocalizedIt(AddLabelLoginScene("LoadText", m_spinner), "str_anim_loging_tip");
}

void CLoginScene::RemoveSpinner() {
    if (m_spinner) std::exchange(m_spinner, nullptr)->removeFromParent();
}

bool CLoginScene::IsLoadingDone() const {
    const CLandVantaMain* controller = CLandVantaMain::instance();
    return m_loadedCount >= m_requestCount && m_elapsed >= kShortestLoadingSeconds && controller->LoadComplete() &&
           m_logoDone && controller->m_kaiGuanReceived;
}

void CLoginScene::FinishLoading() {
    if (m_finished || !IsLoadingDone()) return;
    m_finished = true;
    unscheduleUpdate();

    CLandVantaMain* controller = CLandVantaMain::instance();
    const LoginType type = AutomaticLoginType();
    if (controller->m_directPlayMode == 1) {
        RemoveSpinner();
        controller->JugleEnterGameRoom(true);
        controller->LoginGameByType(LoginType::kGuest);
    } else if (IsAnswered(type)) {
        AwaitAccount();
        controller->LoginGameByType(type);
    } else if (type != LoginType::kNone) {
        RemoveSpinner();
        controller->LoginGameByType(type);
        controller->JugleEnterSumHall(false);
    } else {
        RemoveSpinner();
        LoadSetting();
    }
}

// The spinner and its "登录中" stay, and the choices do not come: a refused login falls back to a guest, whose account
// is awaited in the same way.
void CLoginScene::AwaitAccount() {
    m_awaitingAccount = true;
    m_accountKnown = false;
    m_figuresKnown = false;
}

void CLoginScene::OnAccountData() {
    if (!m_awaitingAccount) return;
    m_accountKnown = true;
    // A connection that drops before the statistics come is logged in again from the lobby.
    scheduleOnce(kFiguresWaitTimer, kLongestFiguresWaitSeconds, [this](float) { EnterLobby(); });
    EnterLobbyWhenKnown();
}

void CLoginScene::OnPersionalInfo() {
    if (!m_awaitingAccount) return;
    m_figuresKnown = true;
    EnterLobbyWhenKnown();
}

// Also when the scene is left before, as for a hand that the server takes the player back to.
void CLoginScene::EndAwaitingAccount() {
    m_awaitingAccount = false;
    unschedule(kFiguresWaitTimer);
    RemoveSpinner();
}

void CLoginScene::EnterLobbyWhenKnown() {
    if (m_accountKnown && m_figuresKnown) EnterLobby();
}

void CLoginScene::EnterLobby() {
    if (!m_awaitingAccount) return;
    EndAwaitingAccount();
    CLandVantaMain* controller = CLandVantaMain::instance();
    controller->JugleEnterSumHall(false);
    // With the lobby's first frame, as when the login ends over the lobby: the form of a refused login is to be up
    // before a tap that was meant for the login can reach the lobby's buttons.
    if (std::exchange(controller->m_showLoginTip, false)) controller->ShowLoginTip();
}
