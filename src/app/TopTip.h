// The banner that slides down from the top edge with a line of text. The scene owns it, and it removes itself.
#pragma once

#include <string>

#include "engine/Node.h"

namespace engine {
class Label;
}

class CTopTip : public engine::Node {
public:
    static CTopTip* create();
    bool init() override;
    /// The banner's pack goes here and not with the node, which outlives the arrival of the banner that replaces it.
    void cleanup() override;

    /// Slides in, and stays for `seconds`.
    void Play(const std::string& text, float seconds);

private:
    engine::Node* m_banner = nullptr;
    engine::Label* m_label = nullptr;
};
