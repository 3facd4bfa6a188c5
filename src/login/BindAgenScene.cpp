#include "login/BindAgenScene.h"

#include <cstdlib>
#include <utility>

#include "app/VantaMain.h"
#include "foundation/GameEngine.h"
#include "foundation/Intentions.h"
#include "foundation/SVar.h"
#include "protocol/NetSystem.h"
#include "widgets/ButtonFeedback.h"

using engine::TouchPhase;
using engine::Widget;

namespace {

/// 0, which names no agent, without leading digits and for a number that would wrap round to another agent's.
int ReadAgentId(const std::string& text) {
    const long long number = std::strtoll(text.c_str(), nullptr, 10);
    return std::in_range<int>(number) ? static_cast<int>(number) : 0;
}

}  // namespace

CBindAgenScene* CBindAgenScene::create(kfSVar& data) {
    return CreatePopup<CBindAgenScene>({}, data);
}

bool CBindAgenScene::init(kfSVar& data) {
    if (!InitForm("BindAgent", layout::kBindAgent)) return false;
    InitAlter(data);
    return true;
}

void CBindAgenScene::InitAlter(kfSVar& data) {
    AddBoard("BingNode", "BgSprite");
    AddSprite("BindTitle");
    AddLabel("DaiLiDesc1");
    AddButton("CloseBtn", &CBindAgenScene::OnCloseButton);
    const int agentId = data["AgenID"].ToInt();
    if (agentId == 0) return AddInputForm();
    if (engine::Label* label = AddLabel("DaiLiDesc0"))
        label->setString(ReaderText("当前绑定的代理ID: ", "當前綁定的代理ID: ") + std::to_string(agentId));
}

void CBindAgenScene::AddInputForm() {
    AddLabels({"InputTip1", "InputTip2"});
    AddSprite("DaiLiInput1");
    AddSprite("DaiLiInput2");
    AddButton("BindAgenBtn", &CBindAgenScene::OnBindAgenButton);
    AddField("BindIDTextField1", Entry::kPhoneNumber, m_agentId, engine::color::kWhite);
    AddField("BindIDTextField2", Entry::kPhoneNumber, m_repeatedId, engine::color::kWhite);
}

void CBindAgenScene::OnBindAgenButton(Widget* sender, TouchPhase phase) {
    if (!ButtonReleased(sender, phase, Feedback::kFaint)) return;
    CLandVantaMain* controller = CLandVantaMain::instance();
    if (m_agentId.empty()) return controller->AddTipMsg(ReaderText("输入不能为空", "輸入不能為空"), kTipSeconds);
    if (m_agentId != m_repeatedId) return controller->AddTipMsg(ReaderText("输入不一致!", "輸入不一致!"), kTipSeconds);
    // Checked after the form, so that a tap on a form that is not yet right holds back no later one.
    if (BeginIntention(Intention::kBindAgent)) CNetSystem::instance()->RequireBindAgen(ReadAgentId(m_agentId));
}

void CBindAgenScene::OnCloseButton(Widget* sender, TouchPhase phase) {
    if (ButtonReleased(sender, phase, Feedback::kFaint)) DismissIt(this);
}
