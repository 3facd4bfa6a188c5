/*
 * One form serves two purposes, and the mode given to create decides the title, the confirm
 * button's wording and the request that is sent. The base class builds the controls and checks the
 * texts, then calls Submit. That fills one account record and sends it either as a registration or
 * as a binding.
 */
#include "login/RegisterScene.h"

#include "app/VantaMain.h"
#include "engine/ui/Button.h"
#include "foundation/CirSprite.h"
#include "foundation/GameEngine.h"
#include "foundation/Intentions.h"
#include "protocol/NetSystem.h"
#include "rules/LandlordMain.h"

CRegisterScene* CRegisterScene::create(Mode mode) {
    return CreatePopup<CRegisterScene>(kName, mode);
}

bool CRegisterScene::init(Mode mode) {
    if (!InitForm(kAccountPack, layout::kRegister)) return false;
    m_mode = mode;
    LoadSetting("RegistNode", engine::color::kBlack);
    // Only binding swaps the picture; for a registration the layout's own title stays.
    if (m_title && mode == kBind)
        m_title->setSpriteFrame(
            ReaderText("AccountBoard/icon_bangdingshouji.png", "AccountBoard/icon_bangdingshouji_f.png"));
    if (m_confirmButton && m_confirmButton->getTitleLabel()) {
        m_confirmButton->setTitleText(mode == kBind ? ReaderText("绑 定", "綁 定") : ReaderText("注 册", "註 冊"));
    }
    return true;
}

// The number and the password are stored when the server accepts them, whether or not the form is still open.
void CRegisterScene::Submit() {
    CLandVantaMain* controller = CLandVantaMain::instance();
    const HallStatus status = controller->GetHallLoginStatus();
    // A registration needs no login, so a mere connection is enough here; in any other state the
    // player is told why nothing is sent.
    if (status != HallStatus::kConnected && status != HallStatus::kLoggedIn) return TellHallAway();
    if (!BeginIntention(Intention::kPhoneAccount)) return;
    mobileRegist_t account{.phone = m_phone,
                           .smsCode = m_code,
                           .nickName = ReaderText("斗地主英雄", "鬥地主英雄"),
                           .headerID = GetInitUserHeaderID(),
                           .password = m_password,
                           .deviceID = controller->GetUUID()};
    if (m_mode != kBind) return CNetSystem::instance()->RequireRegistAccount(account);

    // Binding keeps the player's identity: the starting nickname and picture filled in above are
    // replaced by those of the current player, and the sex is added.
    const CLandlordPlayer* host = CLandlordMain::instance()->GetHostPlayer();
    account.nickName = host->m_nickName;
    account.headerID = host->m_headerId;
    account.sex = host->m_sex;
    CNetSystem::instance()->RequireBindAccount(account);
}
