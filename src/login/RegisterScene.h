// Registers a phone account, or binds a phone number to the account in use. The scene's root owns it.
#pragma once

#include "login/PhoneCodeForm.h"

class CRegisterScene : public CPhoneCodeForm {
public:
    enum Mode { kBind = 1, kRegister = 2 };

    /// The lobby closes the form by this name when the server has answered.
    static constexpr char kName[] = "CRegisterScene";

    static CRegisterScene* create(Mode mode);

    using CPhoneCodeForm::init;
    bool init(Mode mode);

private:
    void Submit() override;

    Mode m_mode = kRegister;
};
