// Short texts over whatever is on screen.
#include "app/SceneBase.h"
#include "app/TopTip.h"
#include "app/VantaMain.h"
#include "engine/Director.h"
#include "foundation/PopuLayer.h"
#include "foundation/ProcessHUD.h"

namespace {

constexpr int kTopTipZOrder = 100000;

engine::Scene* Root() {
    return engine::director().getRunningScene();
}

}  // namespace

void CLandVantaMain::AddTipMsg(const std::string& text, float seconds) {
    DeleteTipMsg(kBusyTipName);
    ShowTipStatus(text, seconds, Root(), kStatusTipName);
}

void CLandVantaMain::AddTipMsgParent(const std::string& text, float seconds) {
    ShowTipStatus(text, seconds, m_curScene, kStatusTipName);
}

void CLandVantaMain::AddTipMsgInprocess(const std::string& text, float seconds) {
    ShowTipInProcess(text, seconds, Root(), kBusyTipName);
}

void CLandVantaMain::AddNetConnectError(const std::string& text, float seconds) {
    if (m_sceneType != SceneType::kLogin) ShowTipStatus(text, seconds, Root(), kLoginErrorTipName);
}

void CLandVantaMain::AddTopTipMsg(const std::string& text, float seconds) {
    RemovePopuUpViewIm(kTopTipName);
    CTopTip* tip = CTopTip::create();
    tip->setLocalZOrder(kTopTipZOrder);
    tip->setName(kTopTipName);
    PopuAddToRoot(tip);
    tip->Play(text, seconds);
}

void CLandVantaMain::DeleteTipMsg(const std::string& name) {
    if (Root()) Root()->removeChildByName(name);
}
