// The small centred box for a status tip or for work in progress, and the two functions that show one. Its parent
// owns it.
#pragma once

#include <string>

#include "engine/Node.h"

namespace engine {
class Label;
}

inline constexpr engine::Size hudDefaultSize{200, 200};
inline constexpr float hudDefRectR = 20;
inline constexpr float hudDefaultFontSize = 28;

/// Filled once, by one of the `Add...ProcessHUD` calls, in a box that fits its text. After `seconds` it removes itself;
/// with 0 it stays.
class VantaProcessHUD : public engine::Node {
public:
    static VantaProcessHUD* create();
    bool init() override;

    void AddProcessHUD(const std::string& text, float seconds = 0);
    /// With a spinner above the text.
    void AddIndorProcessHUD(const std::string& text, float seconds);

    void StopMum();
    void DisAppear();
    void SetUpLabels() {}

    engine::Size GetBoxSize() const { return m_size; }

private:
    engine::Label* GetLabel(const std::string& text) const;
    void AddText(engine::Label* label, float textY);
    void AddRectBG();
    void DrawRoundedRect(float x, float y, float width, float height, float radius, engine::ColorF color);
    /// The spinner, with its middle at that height, and one of its spokes.
    void AddChrMum(float y);
    void AddMum(float x1, float y1, float x2, float y2, float radius, float alpha);

    float m_fontSize = hudDefaultFontSize;
    engine::Size m_size = hudDefaultSize;
    float m_cornerRadius = hudDefRectR;
    engine::ColorF m_fillColor{1, 1, 1, 0.7F};
    engine::ColorF m_spinnerColor{1, 0.7F, 0.7F, 1};
    engine::Node* m_spinner = nullptr;
};

/// These put a HUD in the middle of the screen, in place of the parent's child of that name. The parent may be null.
VantaProcessHUD* ShowTipInProcess(const std::string& text, float seconds, engine::Node* parent,
                                  const std::string& name);
VantaProcessHUD* ShowTipStatus(const std::string& text, float seconds, engine::Node* parent, const std::string& name);
