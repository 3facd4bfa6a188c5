/*
 * Shows the stored phone number, takes a login from the player and hands it to the controller
 * through the user defaults. OnLogin checks the two texts, stores them and only then starts the
 * login, because the controller reads the pair from the store and not from the form. The hall
 * status read back afterwards decides whether the form stays, closes or gives way to the lobby.
 * Two more buttons replace this form with the one for registering or for a forgotten password.
 */
#include "login/PhoneLogin.h"

#include "app/Popups.h"
#include "app/VantaMain.h"
#include "engine/ui/Button.h"
#include "foundation/SVar.h"
#include "foundation/UserDefault.h"
#include "login/ForgetPassWordScene.h"
#include "login/RegisterScene.h"
#include "widgets/ButtonFeedback.h"

using engine::TouchPhase;
using engine::Widget;

namespace {

constexpr Feedback kButtonFeedback = Feedback::kGrey.Scaled(1.15F, 0.15F, 0.1F, 0.1F);
constexpr Feedback kLinkFeedback = Feedback::Tint({140, 170, 0}, {170, 205, 3}).Scaled(1.05F, 0.15F, 0.15F, 0.15F);
constexpr Feedback kCheckBoxFeedback = Feedback::kClick.Scaled(1.05F, 0.15F, 0.15F, 0.15F);

}  // namespace

CPhoneLogin* CPhoneLogin::create() {
    return CreatePopup<CPhoneLogin>({});
}

// When the form's base cannot be set up, no controls are built and the caller gets false.
bool CPhoneLogin::init() {
    if (!InitForm(kAccountPack, layout::kPhoneLogin)) return false;
    LoadSetting();
    return true;
}

void CPhoneLogin::LoadSetting() {
    const bool remember = TQUserDefault::getInstance()->getIntegerForKey(setting::kRememberPassword) != 0;
    AddBoard("PhoneLoginNode", "Bg");
    AddSprite("BgLabel");
    AddImageViews({"AccountBg", "PasswordBg"});
    AddButton("Register", &CPhoneLogin::OnRegister);
    AddButton("Login", &CPhoneLogin::OnLogin);
    AddLabels({"AccountLabel", "PasswordLabel"});
    // This takes the flag as an argument because m_remember is not set until the check box is
    // updated further down.
    AddFields(remember);

    engine::Button* rememberButton = AddButton("RememberPassword", &CPhoneLogin::OnRememberPassword);
    m_checkBox = AddSprite("CheckBg", rememberButton);
    m_tick = AddSprite("CheckGou", rememberButton);
    AddLabel("RememberLabel", m_checkBox);
    // Comes after the tick is created; earlier, m_tick would still be null and the tick would not
    // follow the setting.
    UpdateCheckBoxRememberPasswd(remember);

    AddLabel("ForgetLabel", AddButton("ForgetPassWord", &CPhoneLogin::OnForgetScene));
    AddCloseButton();
}

// The members are filled before the boxes, which take their first text from them. Either box may
// be missing from the layout, and its text is then simply not set.
void CPhoneLogin::AddFields(bool showPassword) {
    m_phone = TQUserDefault::getInstance()->getStringForKey(setting::kAccountName);
    m_password = TQUserDefault::getInstance()->getStringForKey(setting::kPassword);
    engine::EditBox* phoneBox = AddField("AccountField", Entry::kPhoneNumber, m_phone, engine::color::kBlack);
    engine::EditBox* passwordBox = AddField("PasswordField", Entry::kPassword, m_password, engine::color::kBlack);
    if (phoneBox) phoneBox->setText(m_phone);
    if (passwordBox && showPassword) passwordBox->setText(m_password);
}

// Changes only the member and the tick. The setting is written in OnRememberPassword, so building
// the form does not write it.
void CPhoneLogin::UpdateCheckBoxRememberPasswd(bool remember) {
    m_remember = remember;
    if (m_tick) m_tick->setVisible(remember);
}

void CPhoneLogin::OnLogin(Widget* sender, TouchPhase phase) {
    if (!ButtonReleased(sender, phase, kButtonFeedback)) return;
    CLandVantaMain* controller = CLandVantaMain::instance();
    if (m_phone.empty()) return controller->AddTipMsg(TipText(kNoPhoneTip), kTipSeconds);
    if (m_password.empty()) return controller->AddTipMsg(TipText(kNoPasswordTip), kTipSeconds);

    TQUserDefault* settings = TQUserDefault::getInstance();
    // The comparison has to come before the two writes below, after which the stored pair and the
    // typed one would be equal. A change in just one of them, such as a new password for the same
    // number, is enough to reset the status.
    if (settings->getStringForKey(setting::kAccountName) != m_phone ||
        settings->getStringForKey(setting::kPassword) != m_password) {
        // Otherwise the controller takes it for a repeat of the phone login that is under way.
        controller->SetHallLoginStatus(HallStatus::kLost);
    }
    // Stored before the login starts, since LoginGameByType is given only the type and the
    // controller takes the pair from here.
    settings->setStringForKey(setting::kAccountName, m_phone);
    settings->setStringForKey(setting::kPassword, m_password);

    controller->LoginGameByType(LoginType::kPhone);
    // Read after the call, so it tells whether the login got under way. With any other status the
    // form stays open, and the player can try again.
    const HallStatus status = controller->GetHallLoginStatus();
    if (status != HallStatus::kLoggingIn && status != HallStatus::kLoggedIn) return;
    // Over the lobby the form goes at once; should the server refuse, it comes back.
    if (controller->GetSceneType() == SceneType::kSumHall) return DismissItCallBack(this);
    controller->JugleEnterSumHall(true);
}

// The forms share their pack, so this one goes, and unloads it, before the next one loads it.
void CPhoneLogin::OnRegister(Widget* sender, TouchPhase phase) {
    if (!ButtonReleased(sender, phase, kButtonFeedback)) return;
    // It lies where the login scene's phone button was: a quick second tap on that one is not meant for this.
    if (IsComingIn(this)) return;
    DismissItCallBack(this);
    OpenOnLadder(CRegisterScene::create(CRegisterScene::kRegister), popups::kRegister);
}

// Dismisses first for the same reason as OnRegister: the next form uses the same pack.
void CPhoneLogin::OnForgetScene(Widget* sender, TouchPhase phase) {
    if (!ButtonReleased(sender, phase, kLinkFeedback)) return;
    DismissItCallBack(this);
    OpenOnLadder(CForgetPassWordScene::create(kfSVar()), popups::kForgotPassword);
}

void CPhoneLogin::OnRememberPassword(Widget* sender, TouchPhase phase) {
    // Stands ahead of the early return so that the box picture is also given the phases in which
    // the button is not yet released.
    ShowPress(m_checkBox, phase, Feedback::kGrey);
    if (!ButtonReleased(sender, phase, kCheckBoxFeedback)) return;
    UpdateCheckBoxRememberPasswd(!m_remember);
    // Saved at once, without waiting for a login: unticking stores 0 even if the player then
    // closes the form.
    TQUserDefault::getInstance()->setIntegerForKey(setting::kRememberPassword, m_remember ? 1 : 0);
}
