// The arrows that mark the chosen one of a board's column of tabs, and slide to the next one chosen. The board that
// builds it holds it; its node belongs to the parent it is built under.
#pragma once

#include <string>

namespace engine {
class Node;
}

class TabMarker {
public:
    /// Builds the layout's "ArrowNode" and its two arrows under the parent, where the layout puts them.
    void Build(const std::string& layout, engine::Node* parent);
    /// Slides beside the tab, from wherever it is; nothing before it is built.
    void SlideTo(const engine::Node& tab);

private:
    engine::Node* m_node = nullptr;
    int m_x = 0;  ///< It keeps the layout's column, in whole points.
};
