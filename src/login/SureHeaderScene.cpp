/*
 * Shows a picture in a small dialog and asks the player to confirm or cancel it. The picture is
 * set through SetUserHeader once init has built the board. Confirming runs the stored callback and
 * closes the dialog, while cancelling or touching outside the board closes it without running the
 * callback. The texture pack is loaded in init and given back in cleanup.
 */
#include "login/SureHeaderScene.h"

#include "app/LayoutBuilders.h"
#include "app/Localized.h"
#include "app/VantaMain.h"
#include "engine/Sprite.h"
#include "engine/ui/Button.h"
#include "foundation/CirSprite.h"
#include "widgets/ButtonFeedback.h"

using engine::TouchPhase;
using engine::Widget;
using layout::kAlter;

namespace {

constexpr char kPack[] = "bg_dialog_com";
constexpr char kPackFolder[] = "Pvr/";

}  // namespace

CSureHeaderScene* CSureHeaderScene::create() {
    return CreatePopup<CSureHeaderScene>({});
}

bool CSureHeaderScene::init() {
    if (!CPopuLayer::init()) return false;
    // The pack and the position map come before InitAlter, which builds its controls from the
    // map's entries.
    CLandVantaMain::instance()->LoadPackTexture(kPack, kPackFolder);
    CLandVantaMain::instance()->LoadPosMapFile(kAlter);
    InitAlter();
    return true;
}

// Must name the same pack and folder as the load in init, so that the two calls pair up.
void CSureHeaderScene::cleanup() {
    CLandVantaMain::instance()->UnLoadPackTexture(kPack, kPackFolder);
    CPopuLayer::cleanup();
}

void CSureHeaderScene::onTouchEnded(const engine::Touch& touch) {
    if (IsTouchOutside(touch, m_background)) DismissIt(this);
}

void CSureHeaderScene::InitAlter() {
    engine::Node* board = AddNodeCom(kAlter, "AlterNode", this);
    // Without the board nothing else is built, and m_picture stays null, which SetUserHeader
    // allows for.
    if (!board) return;
    m_background = AddImageViewCom(kAlter, "SureBoardBG", board);
    m_picture = AddSpriteCom(kAlter, "UserHeaderSprite", board);
    // Both buttons are made alike: the handler is bound to this popup, and a button that could not
    // be made is left without a title.
    const auto addButton = [&](const char* name, auto handler, const char* titleKey) {
        engine::Button* button = AddButtonCom(kAlter, name, std::bind_front(handler, this), board);
        if (button) button->setTitleText(LocalizedIt(titleKey));
    };
    addButton("SureBtn", &CSureHeaderScene::OnSureButton, "str_alert_dialog_ok");
    addButton("CancleBtn", &CSureHeaderScene::OnCancleButton, "str_alert_dialog_cancle");
}

void CSureHeaderScene::SetUserHeader(const std::string& path) {
    if (!m_picture) return;
    m_picture->setTexture(path);
    // Set after the texture, so that pictures of different sizes end up with the same content
    // size.
    m_picture->setContentSize(kOwnPictureSize);
}

void CSureHeaderScene::OnSureButton(Widget* sender, TouchPhase phase) {
    if (!ButtonReleased(sender, phase, Feedback::kFaint)) return;
    // Only once, although the button can be tapped again while the popup closes.
    if (const auto callBack = std::exchange(m_callBack, nullptr)) callBack();
    DismissIt(this);
}

// Leaves m_callBack unused, so whoever set it hears nothing of a cancel.
void CSureHeaderScene::OnCancleButton(Widget* sender, TouchPhase phase) {
    if (ButtonReleased(sender, phase, Feedback::kFaint)) DismissIt(this);
}
