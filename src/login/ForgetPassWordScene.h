// Sets a new password for a phone account. The scene's root owns it.
#pragma once

#include "login/PhoneCodeForm.h"

class kfSVar;

class CForgetPassWordScene : public CPhoneCodeForm {
public:
    /// The reply to an accepted reset closes the form by this name.
    static constexpr char kName[] = "CForgetPassWordScene";

    /// The argument is not read.
    static CForgetPassWordScene* create(const kfSVar& data);

    using CPhoneCodeForm::init;
    bool init(const kfSVar& data);

private:
    void Submit() override;
};
