// Binds the account to an agent, or shows the agent that it has. The scene's root owns it.
#pragma once

#include <string>

#include "login/AccountForm.h"

class kfSVar;

class CBindAgenScene : public CAccountForm {
public:
    /// The opener gives the popup this name, by which the server's answer finds it.
    static constexpr char kName[] = "BindAgenScene";

    /// The number under "AgenID" is the agent that is bound, or 0.
    static CBindAgenScene* create(kfSVar& data);

    using CAccountForm::init;
    bool init(kfSVar& data);
    /// Builds the popup anew for that agent.
    void InitAlter(kfSVar& data);

private:
    void AddInputForm();
    void OnBindAgenButton(engine::Widget* sender, engine::TouchPhase phase);
    void OnCloseButton(engine::Widget* sender, engine::TouchPhase phase);

    std::string m_agentId;
    std::string m_repeatedId;
};
