#include "login/ForgetPassWordScene.h"

#include "foundation/Intentions.h"
#include "protocol/NetSystem.h"

CForgetPassWordScene* CForgetPassWordScene::create(const kfSVar& data) {
    return CreatePopup<CForgetPassWordScene>({}, data);
}

bool CForgetPassWordScene::init(const kfSVar&) {
    if (!InitForm(kAccountPack, layout::kForgetPassword)) return false;
    LoadSetting("ForgetNode", std::nullopt);
    return true;
}

// The request also hands the number and the password to the controller, which holds them until the server answers.
void CForgetPassWordScene::Submit() {
    CNetSystem* net = CNetSystem::instance();
    // Sent on a connection that is down, the request would be lost without a word.
    if (!net->CanSendLogin()) return TellHallAway();
    if (BeginIntention(Intention::kPasswordReset)) net->RequireMobileForgetPassword(m_phone, m_code, m_password);
}
