/*
 * Shows an address as a label and passes it to openUrl() in place of drawing a page. Loading,
 * entering and tapping all go through reload(), which opens the address at once while the node is
 * running and otherwise sets m_awaitsScreen, so that onEnter() tries again.
 */
#include "engine/ui/WebView.h"

#include <algorithm>
#include <utility>

#include "engine/Label.h"
#include "engine/platform/OpenUrl.h"

namespace engine {
namespace {

constexpr Color3 kPageColor = Color3::hex(0xFFFDF6);
constexpr Color3 kLinkColor = Color3::hex(0x1A56B0);
constexpr float kFontSize = 26;
constexpr float kMargin = 24;

}  // namespace

WebView* WebView::create() {
    return make<WebView>();
}

WebView::WebView() : m_address(Label::create({}, kFontSize)) {
    m_address->setTextColor(kLinkColor);
    m_address->setAlignment(HAlign::kCenter, VAlign::kCenter);
    addPart(m_address);
    setAnchorPoint(anchor::kCenter);
    setBackgroundColor(kPageColor);
    setClippingEnabled(true);
    setTouchEnabled(true);
}

void WebView::loadUrl(std::string url) {
    m_url = std::move(url);
    m_address->setString(m_url);
    reload();
}

void WebView::reload() {
    m_awaitsScreen = !isRunning();
    if (isRunning() && !m_url.empty()) openUrl(m_url);
}

void WebView::onEnter() {
    Panel::onEnter();
    if (m_awaitsScreen) reload();
}

void WebView::releaseUpEvent() {
    Panel::releaseUpEvent();
    reload();
}

void WebView::updateParts() {
    Panel::updateParts();
    const Size size = getContentSize();
    // A narrow view keeps a label one font size wide: a width of 60 would leave 60 - 48 = 12, so
    // 26 is used.
    m_address->setDimensions({std::max(kFontSize, size.width - 2 * kMargin), 0});
    m_address->setPosition(size.center());
}

}  // namespace engine
