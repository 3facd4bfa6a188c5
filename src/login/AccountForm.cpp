#include "login/AccountForm.h"

#include <utility>

#include "app/VantaMain.h"
#include "foundation/GameEngine.h"
#include "widgets/ButtonFeedback.h"

using engine::EditBox;

namespace {

constexpr char kLoginWatch[] = "CloseOnceLoggedIn";

}  // namespace

bool CAccountForm::InitForm(std::string pack, std::string layoutFile) {
    if (!CPopuLayer::init()) return false;
    m_pack = std::move(pack);
    m_layout = std::move(layoutFile);
    CLandVantaMain* controller = CLandVantaMain::instance();
    controller->LoadPackTexture(m_pack);
    controller->LoadPosMapFile(m_layout);
    if (controller->GetSceneType() == SceneType::kLogin) {
        schedule(kLoginWatch, 0, [this](float) { CloseOnceLoggedIn(); });
    }
    return true;
}

// After a refusal the form stays for another try, but it must not go on covering the lobby that it has led to.
void CAccountForm::CloseOnceLoggedIn() {
    const CLandVantaMain* controller = CLandVantaMain::instance();
    if (controller->GetSceneType() == SceneType::kLogin || controller->m_lastLoginType != LoginType::kPhone) return;
    if (controller->GetHallLoginStatus() != HallStatus::kLoggedIn) return;
    unschedule(kLoginWatch);
    DismissIt(this);
}

void CAccountForm::cleanup() {
    CLandVantaMain::instance()->UnLoadPackTexture(m_pack);
    CLandVantaMain::instance()->RemoveSpriteTexture(m_background.get());
    CPopuLayer::cleanup();
}

void CAccountForm::editBoxEditingDidEnd(EditBox* box) {
    if (const auto copy = m_copies.find(box); copy != m_copies.end()) *copy->second = box->getText();
}

void CAccountForm::AddBoard(const char* node, const char* background) {
    removeAllChildren();
    m_copies.clear();
    m_board = AddNodeCom(m_layout, node, this);
    if (!m_board) m_board = this;
    m_background = AddSprite(background);
}

engine::Sprite* CAccountForm::AddSprite(const char* name, engine::Node* parent) {
    return AddSpriteCom(m_layout, name, parent ? parent : m_board);
}

engine::Label* CAccountForm::AddLabel(const char* name, engine::Node* parent) {
    return AddLabelCom(m_layout, name, parent ? parent : m_board);
}

void CAccountForm::AddLabels(Names names) {
    for (const char* name : names) AddLabel(name);
}

void CAccountForm::AddImageViews(Names names) {
    for (const char* name : names) AddImageViewCom(m_layout, name, m_board);
}

EditBox* CAccountForm::AddField(const char* name, Entry entry, std::string& copy, std::optional<engine::Color3> color) {
    EditBox* box = AddEditBoxCom(m_layout, name, m_board);
    if (!box) return nullptr;
    m_copies[box] = &copy;
    box->setDelegate(this);
    box->setReturnKey(EditBox::ReturnKey::kDone);
    if (color) box->setFontColor(*color);
    if (entry == Entry::kPassword) {
        box->setInputMode(EditBox::InputMode::kSingleLine);
        box->setInputFlag(EditBox::InputFlag::kPassword);
    } else {
        box->setInputMode(entry == Entry::kCode ? EditBox::InputMode::kNumeric : EditBox::InputMode::kPhoneNumber);
        box->setInputFlag(EditBox::InputFlag::kInitialCapsWord);
    }
    return box;
}

void CAccountForm::AddCloseButton() {
    AddButton("Close", &CAccountForm::OnClose);
}

void CAccountForm::OnClose(engine::Widget* sender, engine::TouchPhase phase) {
    if (ButtonReleased(sender, phase, Feedback::kGrey)) DismissIt(this);
}

std::string CAccountForm::TipText(const Tip& tip) {
    return ReaderText(tip.simplified, tip.traditional);
}
