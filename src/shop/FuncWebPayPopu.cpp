#include "shop/FuncWebPayPopu.h"

#include <functional>

#include "app/PackTextureMgr.h"
#include "engine/platform/OpenUrl.h"
#include "engine/ui/Button.h"
#include "engine/ui/WebView.h"
#include "foundation/ComponentBuilders.h"
#include "slot/PublicAudioMusic.h"

namespace {

constexpr char kLayout[] = "WebPayView.json";
constexpr char kPack[] = "SubPack/subView";

struct CloseLook {
    const char* frame;
    engine::Size size;
};
constexpr CloseLook kResting{"subView/btn_close.png", {38, 38}};
constexpr CloseLook kPressed{"subView/btn_close_down.png", {90, 90}};

}  // namespace

CFuncWebPayPopu* CFuncWebPayPopu::create() {
    return CreatePopup<CFuncWebPayPopu>("");
}

bool CFuncWebPayPopu::init() {
    if (!CShopDialog::init()) return false;
    CPackTextureMgr::instance()->LoadPackTexture(kPack, "", false);
    LoadJsonMapFile(kLayout);

    engine::Node* centre = NewNodeCom(kLayout, "CenterNode", this);
    engine::Node* frame = NewImageViewCom(kLayout, "ViewBG", centre);
    m_innerFrame = NewImageViewCom(kLayout, "ViewInter", frame);
    NewLabelCom(kLayout, "ViewTitleText", centre);
    NewButtonCom(kLayout, "CloseBtn", std::bind_front(&CFuncWebPayPopu::CloseCallBack, this), centre);
    CloseOnTouchOutside(frame);
    return true;
}

void CFuncWebPayPopu::cleanup() {
    CPackTextureMgr::instance()->UnLoadPackTexture(kPack);
    CShopDialog::cleanup();
}

void CFuncWebPayPopu::ShowPanel(const std::string& url) {
    if (!m_innerFrame || !engine::isWebUrl(url)) return;
    engine::WebView* page = engine::WebView::create();
    page->loadUrl(url);
    page->setContentSize(m_innerFrame->getContentSize());
    page->setPosition(m_innerFrame->getContentSize().center());
    page->setScalesPageToFit(true);
    page->reload();
    m_innerFrame->addChild(page, 0, "Page");
}

void CFuncWebPayPopu::CloseCallBack(engine::Widget* sender, engine::TouchPhase phase) {
    if (phase == engine::TouchPhase::kMoved) return;
    const CloseLook& look = phase == engine::TouchPhase::kBegan ? kPressed : kResting;
    auto* button = static_cast<engine::Button*>(sender);
    button->loadTextures(look.frame, look.frame, {}, engine::PictureKind::kFrame);
    button->setContentSize(look.size);

    if (phase != engine::TouchPhase::kEnded) return;
    CPublicAudioMusic::instance()->PlayEffect(SlotSound::kClick);
    Dismiss();
}
