// The form that the registration and the password reset share: a phone number, the code sent to it, and a password.
// The scene's root owns it.
#pragma once

#include <optional>
#include <string>

#include "login/AccountForm.h"

class CPhoneCodeForm : public CAccountForm {
public:
    /// Locks the get-code button, and counts the seconds down on it.
    void AfterSendCode(int seconds);

protected:
    /// Without a colour the boxes keep the layout's.
    void LoadSetting(const char* boardNode, std::optional<engine::Color3> textColor);
    /// Sends the three texts, which have passed the checks.
    virtual void Submit() = 0;
    /// Tells the player that nothing can reach the server now, and why.
    static void TellHallAway();

    engine::Sprite* m_title = nullptr;
    engine::Button* m_confirmButton = nullptr;

    std::string m_phone;
    std::string m_code;
    std::string m_password;

private:
    /// The tip for the first check that fails; null when all pass.
    const Tip* FindFault() const;
    void NextSendTimer(float elapsed);
    void ShowCountdown();

    void OnGetCode(engine::Widget* sender, engine::TouchPhase phase);
    void OnConfirm(engine::Widget* sender, engine::TouchPhase phase);

    engine::Button* m_getCodeButton = nullptr;
    int m_secondsLeft = 0;
};
