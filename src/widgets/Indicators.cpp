/*
 * Shows battery charge and network strength with pictures from the room's layout, and flashes when
 * the value is 0. Both indicators load their nodes in init, which fails if a node they later
 * change is missing; the setters therefore use those pointers unchecked. Flashing lives in the
 * shared base class and acts on the whole indicator.
 */
#include "widgets/Indicators.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/Actions.h"
#include "engine/Sprite.h"
#include "engine/ui/ImageView.h"
#include "foundation/ComponentBuilders.h"
#include "foundation/GameEngine.h"

using namespace engine::act;

namespace {

constexpr char kLayout[] = "RoomScene.json";

constexpr float kShownSeconds = 0.8F;
constexpr float kHiddenSeconds = 0.6F;

constexpr engine::Size kFullFill{26, 10};
constexpr float kNarrowestFill = 8;
constexpr int kFewestBars = 2;

}  // namespace

void CFlashingIndicator::flash_(bool on) {
    // Setters may repeat the same value, and restarting the sequence each time would upset its
    // rhythm.
    if (on == m_flashing) return;
    m_flashing = on;
    stopAllActions();
    // Flashing may be stopped during its hidden part, which would leave the indicator invisible.
    setVisible(true);
    if (on) runAction(forever(sequence(show(), delay(kShownSeconds), hide(), delay(kHiddenSeconds))));
}

CBatteryIndicator* CBatteryIndicator::create() {
    return engine::create<CBatteryIndicator>();
}

bool CBatteryIndicator::init() {
    return LoadBatteryIndicator();
}

bool CBatteryIndicator::LoadBatteryIndicator() {
    LoadJsonMapFile(kLayout);
    Node* battery = NewNodeCom(kLayout, "BattleNode", this);
    NewSpriteCom(kLayout, "BattleSignalNo1", battery);
    m_fill = NewImageViewCom(kLayout, "BattleSignalNo2", battery);
    return battery && m_fill;
}

void CBatteryIndicator::setSignalStrength(int percent) {
    // The sign is ignored and the width kept from 8 to 26: 50 gives 13, while 20 gives 5 and is
    // widened to 8.
    const float width = std::trunc(std::abs(static_cast<float>(percent)) / 100 * kFullFill.width);
    m_fill->setContentSize({std::clamp(width, kNarrowestFill, kFullFill.width), kFullFill.height});
    flash_(percent == 0);
}

CSignalIndicator* CSignalIndicator::create() {
    return engine::create<CSignalIndicator>();
}

bool CSignalIndicator::init() {
    return LoadSignalIndicator();
}

bool CSignalIndicator::LoadSignalIndicator() {
    LoadJsonMapFile(kLayout);
    m_wifiNode = NewNodeCom(kLayout, "WifiNode", this);
    m_signalNode = NewNodeCom(kLayout, "SignalNode", this);
    if (!m_wifiNode || !m_signalNode) return false;
    for (int i = 0; i < kBarCount; ++i) {
        m_wifiBars[i] = NewSpriteCom(kLayout, "WifiSignalNo" + std::to_string(i + 1), m_wifiNode);
        m_signalBars[i] = NewSpriteCom(kLayout, "SignalNo" + std::to_string(i + 1), m_signalNode);
        if (!m_wifiBars[i] || !m_signalBars[i]) return false;
    }
    dealSignalShow();
    return true;
}

void CSignalIndicator::setSignalStrength(int bars) {
    dealSignalShow();
    reSetMask(bars);
    flash_(bars == 0);
}

void CSignalIndicator::dealSignalShow() {
    // Without a game engine the network counts as not Wi-Fi, and the signal bars show.
    const bool onWifi = g_pGameEngine && g_pGameEngine->GetNetStatusType() == kNetWifi;
    m_wifiNode->setVisible(onWifi);
    m_signalNode->setVisible(!onWifi);
}

void CSignalIndicator::reSetMask(int bars) {
    for (int i = 0; i < kBarCount; ++i) {
        // At least two bars stay visible, so 0 and 1 look alike except that 0 flashes. Both rows
        // are set, so the hidden one is right when the network type changes.
        const bool shown = i < std::max(bars, kFewestBars);
        m_wifiBars[i]->setVisible(shown);
        m_signalBars[i]->setVisible(shown);
    }
}
