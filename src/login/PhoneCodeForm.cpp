/*
 * Runs the part that is the same for each form with a phone number, a code and a password. A
 * derived class builds the controls through LoadSetting, and the handlers then work on the three
 * texts. OnGetCode requests a code and, once the request is out, starts a countdown that keeps its
 * button locked. OnConfirm puts the texts through FindFault and calls the derived Submit only when
 * no check fails.
 */
#include "login/PhoneCodeForm.h"

#include "app/VantaMain.h"
#include "engine/ui/Button.h"
#include "foundation/GameEngine.h"
#include "foundation/Intentions.h"
#include "protocol/NetSystem.h"
#include "widgets/ButtonFeedback.h"

using engine::TouchPhase;
using engine::Widget;

namespace {

// AfterSendCode schedules under this key and NextSendTimer unschedules by it, so both must use the
// same one.
constexpr char kCountdownKey[] = "NextSendTimer";
/// The server sends a phone one code a minute; a tap before that would only be refused.
constexpr int kSecondsBetweenCodes = 60;

// The limits are inclusive: 20 bytes pass and 21 fail.
constexpr std::size_t kMaxPhoneBytes = 20;
constexpr std::size_t kMaxCodeBytes = 10;
constexpr std::size_t kMaxPasswordBytes = 20;

constexpr Feedback kGetCodeFeedback = Feedback::kFaint.Scaled(1.05F, 0.05F, 0.05F, 0.05F);
constexpr Feedback kConfirmFeedback = Feedback::kFaint.Scaled(0.9F, 0.05F, 0.05F, 0.05F);

}  // namespace

// The title and the confirm button are kept in members so that a derived class can change their
// wording afterwards.
void CPhoneCodeForm::LoadSetting(const char* boardNode, std::optional<engine::Color3> textColor) {
    AddBoard(boardNode, "Bg");
    m_title = AddSprite("BgLabel");
    AddImageViews({"AccountBg", "CodeBg", "PassWordBg"});
    AddLabels({"AccountLabel", "AuthCodeLabel", "PassWordLabel"});
    AddField("AccountField", Entry::kPhoneNumber, m_phone, textColor);
    AddField("AuthCodeField", Entry::kCode, m_code, textColor);
    AddField("PassWordField", Entry::kPassword, m_password, textColor);
    m_getCodeButton = AddButton("GetCode", &CPhoneCodeForm::OnGetCode);
    m_confirmButton = AddButton("Ensure", &CPhoneCodeForm::OnConfirm);
    AddCloseButton();
}

// Empty texts are looked for first, from the top box down, and lengths only after that, so an
// overlong number with no code gets the tip about the code. The tips are static, which keeps the
// returned pointer valid after the call.
const CAccountForm::Tip* CPhoneCodeForm::FindFault() const {
    static constexpr Tip kNoCode{"验证码不能为空", "驗證碼不能為空"};
    static constexpr Tip kWrongPhone{"手机号码错误", "手機號碼錯誤"};
    static constexpr Tip kWrongCode{"验证码不正确", "驗證碼不正確"};
    static constexpr Tip kLongPassword{"密码不能超过20个字符", "密碼不能超過20個字符"};
    if (m_phone.empty()) return &kNoPhoneTip;
    if (m_code.empty()) return &kNoCode;
    if (m_password.empty()) return &kNoPasswordTip;
    if (m_phone.size() > kMaxPhoneBytes) return &kWrongPhone;
    if (m_code.size() > kMaxCodeBytes) return &kWrongCode;
    if (m_password.size() > kMaxPasswordBytes) return &kLongPassword;
    return nullptr;
}

// Without the button no timer is started, which is why NextSendTimer can use the button unchecked.
void CPhoneCodeForm::AfterSendCode(int seconds) {
    if (!m_getCodeButton) return;
    m_secondsLeft = seconds;
    m_getCodeButton->setEnabled(false);
    if (m_getCodeButton->getTitleLabel()) ShowCountdown();
    schedule(kCountdownKey, 1, std::bind_front(&CPhoneCodeForm::NextSendTimer, this), 1);
}

// Counts down before it tests: from 60 the first tick shows 59, and the tick that reaches 0 stops
// the timer, unlocks the button and restores its wording.
void CPhoneCodeForm::NextSendTimer(float) {
    const bool hasTitle = m_getCodeButton->getTitleLabel() != nullptr;
    if (--m_secondsLeft > 0 && hasTitle) return ShowCountdown();
    unschedule(kCountdownKey);
    m_getCodeButton->setEnabled(true);
    if (hasTitle) m_getCodeButton->setTitleText(ReaderText("获取验证码", "獲取驗證碼"));
}

void CPhoneCodeForm::ShowCountdown() {
    m_getCodeButton->setTitleText(ReaderText("重新发送", "重新發送") + std::to_string(m_secondsLeft));
}

void CPhoneCodeForm::OnGetCode(Widget* sender, TouchPhase phase) {
    if (!ButtonReleased(sender, phase, kGetCodeFeedback)) return;
    if (m_phone.empty()) return CLandVantaMain::instance()->AddTipMsg(TipText(kNoPhoneTip), kShortTipSeconds);
    CNetSystem* net = CNetSystem::instance();
    // Tested before the intention begins, so a tap without a connection begins none.
    if (!net->CanSendLogin()) return TellHallAway();
    if (!BeginIntention(Intention::kSmsCode)) return;
    // Counted from the request, not from the message, which may come late or not at all.
    if (net->RequireSendCode(m_phone)) AfterSendCode(kSecondsBetweenCodes);
}

void CPhoneCodeForm::TellHallAway() {
    CLandVantaMain::instance()->AddTipMsg(
        CNetSystem::instance()->AwayText(ReaderText("无法连接, 请检查网络", "無法連接, 請檢查網絡")), kTipSeconds);
}

void CPhoneCodeForm::OnConfirm(Widget* sender, TouchPhase phase) {
    if (!ButtonReleased(sender, phase, kConfirmFeedback)) return;
    if (const Tip* fault = FindFault()) {
        return CLandVantaMain::instance()->AddTipMsg(TipText(*fault), kShortTipSeconds);
    }
    // Submit can rely on three texts that are neither empty nor over their limits.
    Submit();
}
