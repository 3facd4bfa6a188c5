// The battery and signal indicators of the game table. Their parent owns them.
#pragma once

#include <array>

#include "engine/Node.h"

/// What the two share: an indicator blinks while its value is 0.
class CFlashingIndicator : public engine::Node {
public:
    void flash_(bool on);

private:
    bool m_flashing = false;
};

class CBatteryIndicator : public CFlashingIndicator {
public:
    /// Null when the layout lacks the indicator.
    static CBatteryIndicator* create();
    bool init() override;

    /// From 0 to 100; a negative level counts as its magnitude.
    void setSignalStrength(int percent);

private:
    bool LoadBatteryIndicator();

    engine::Node* m_fill = nullptr;
};

class CSignalIndicator : public CFlashingIndicator {
public:
    /// Null when the layout lacks the indicator.
    static CSignalIndicator* create();
    bool init() override;

    /// From 0 to 4. No fewer than two bars are ever shown.
    void setSignalStrength(int bars);

    /// Shows the Wi-Fi or the mobile look, by the device's kind of network.
    void dealSignalShow();
    void reSetMask(int bars);

private:
    static constexpr int kBarCount = 4;
    using Bars = std::array<engine::Node*, kBarCount>;

    bool LoadSignalIndicator();

    engine::Node* m_wifiNode = nullptr;
    engine::Node* m_signalNode = nullptr;
    Bars m_wifiBars{};
    Bars m_signalBars{};
};
