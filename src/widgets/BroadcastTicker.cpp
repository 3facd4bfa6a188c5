/*
 * Scrolls queued messages through a clipped strip, one at a time. StartBroadCast takes messages
 * from the controller's queue until one fits this place, BroadCast runs it, and the closing
 * callback calls StartBroadCast again, so the chain keeps itself going until the queue is empty.
 * m_tickerBusy guards the chain against a second start.
 */
#include "widgets/BroadcastTicker.h"

#include <utility>

#include "app/VantaMain.h"
#include "engine/Actions.h"
#include "engine/ClippingNode.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "foundation/NodeBuilders.h"

using engine::Vec2;

namespace {

constexpr char kStencilPack[] = "HallTop";
constexpr char kStencilFrame[] = "HallTop/bg_notification.png";
constexpr float kFontSize = 26;
constexpr float kPassSeconds = 10;
constexpr float kPauseSeconds = 2;

// Drops the fraction before halving, and the half's fraction too: 101.8 gives 50.
int WholeHalf(float length) {
    return static_cast<int>(length) / 2;
}

}  // namespace

void BroadcastTicker::AddBroadClip(engine::Node* strip) {
    m_tickerBusy = false;
    m_tickerBg = strip;
    if (!strip) return;

    CLandVantaMain::instance()->LoadPackTexture(kStencilPack);
    auto* clip = engine::ClippingNode::create(engine::Sprite::createFromFrame(kStencilFrame));
    clip->setAlphaThreshold(0);
    clip->setPosition(Vec2(WholeHalf(strip->getContentSize().width), WholeHalf(strip->getContentSize().height)));
    strip->addChild(clip);

    m_text = engine::Label::create("", kFontSize);
    m_text->setName("BroadText");
    m_text->setColor(g_defalutColor);
    clip->addChild(m_text);
}

void BroadcastTicker::StartBroadCast() {
    CLandVantaMain* controller = CLandVantaMain::instance();
    if (m_tickerBusy || !m_tickerBg) return;
    if (m_place == Place::kLobby && controller->m_hallMatchState > 0) return;

    while (!controller->m_broadcastQueue.empty()) {
        // The message is moved out first, since pop_front destroys the queue's own element.
        // Messages that do not belong here, or have no repeats, are thereby dropped for good.
        const boardMsg_t message = std::move(controller->m_broadcastQueue.front());
        controller->m_broadcastQueue.pop_front();
        const bool belongsHere = m_place != Place::kRoom || message.kind != boardMsg_t::kHallsOnly;
        if (belongsHere && message.repeatCount > 0) return BroadCast(message.text, message.repeatCount);
    }
    if (m_place == Place::kRoom) m_tickerBg->setVisible(false);
}

void BroadcastTicker::BroadCast(const std::string& text, int repeat) {
    namespace act = engine::act;
    if (!m_tickerBg) return;
    m_tickerBg->setVisible(true);
    m_text->setString(text);
    m_text->setVisible(true);

    // A text 300 wide in a strip 500 wide starts at 150 + 250 = 400 and ends at -400, just out of
    // sight on either side.
    const Vec2 start(WholeHalf(m_text->getContentSize().width) + WholeHalf(m_tickerBg->getContentSize().width), 0);
    m_text->setPosition(start);
    engine::Action* pass =
        act::sequence(act::moveTo(kPassSeconds, Vec2(-start.x, 0)), act::place(start), act::delay(kPauseSeconds));
    m_text->runAction(act::sequence(act::repeat(pass, repeat), [this] {
        // Cleared first, or StartBroadCast would return at once.
        m_tickerBusy = false;
        StartBroadCast();
    }));
    m_tickerBusy = true;
}

void BroadcastTicker::StopBroadCast() {
    if (!std::exchange(m_tickerBusy, false)) return;
    m_text->setString("");
    m_text->setVisible(false);
    // This also drops the closing callback, so the queue rests until StartBroadCast is called
    // again.
    m_text->stopAllActions();
}
