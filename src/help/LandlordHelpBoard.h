// The full-screen help board: one long page of rules, patterns, scoring, levels, tips and answers, in the player's
// script, on the shared board frame. The scene's root owns it; it closes itself with its return button.
#pragma once

#include "widgets/BoardFrame.h"

class CLandlordHelpBoard : public CBoardFrame {
public:
    /// The page is the scroll view's inner container, this wide and high.
    static constexpr int kPageWidth = 1100;
    static constexpr int kPageHeight = 5800;

    static CLandlordHelpBoard* create();
    bool init() override;

    /// The page's builders, for simplified and for traditional characters. Each puts the whole page into the parent,
    /// each element at `top` less its depth.
    void AddHelpDetail(int top, engine::Node* parent);
    void AddHelpDetailFan(int top, engine::Node* parent);

private:
    void BuildContent() override;
    void Localized() override;
};
