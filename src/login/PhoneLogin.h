// The form for logging in with a phone number and a password. It stores the pair, which is where the controller takes
// it from, now and at the next start. The scene's root owns it.
#pragma once

#include <string>

#include "login/AccountForm.h"

class CPhoneLogin : public CAccountForm {
public:
    static CPhoneLogin* create();

    bool init() override;

private:
    void LoadSetting();
    void AddFields(bool showPassword);
    void UpdateCheckBoxRememberPasswd(bool remember);

    void OnLogin(engine::Widget* sender, engine::TouchPhase phase);
    void OnRegister(engine::Widget* sender, engine::TouchPhase phase);
    void OnForgetScene(engine::Widget* sender, engine::TouchPhase phase);
    void OnRememberPassword(engine::Widget* sender, engine::TouchPhase phase);

    engine::Sprite* m_checkBox = nullptr;
    engine::Sprite* m_tick = nullptr;

    std::string m_phone;
    std::string m_password;
    bool m_remember = false;  ///< Only decides whether the stored password is shown in its box.
};
