// The panels of a hall that slide in when it is shown and out when it is left. A member of that hall, which owns the
// panels themselves.
#pragma once

#include <functional>
#include <vector>

#include "engine/Geometry.h"

namespace engine {
class Node;
}

struct PanelMotion {
    struct Offset {
        int x = 0;
        int y = 0;
    };

    Offset from;  ///< Where it comes in from.
    Offset away;  ///< How far it leaves.
    float showDelay = 0;
    bool springs = true;  ///< Otherwise it moves at an even speed.
};

inline constexpr PanelMotion kTopBarMotion{.from = {0, 128}, .away = {0, 128}, .springs = false};

class SlidingPanels {
public:
    /// Takes where the panel stands now as its home. Null is ignored.
    void RecordPos(engine::Node* panel, const PanelMotion& motion);
    /// Puts every panel back as it was recorded.
    void RecoverPos();

    /// Both stop every action of the panels. A show starts from the homes, whatever a hide has left.
    void Show();
    /// `done` is called when the panel that was recorded first is out.
    void Hide(std::function<void()> done);

private:
    struct Panel {
        engine::Node* node;
        PanelMotion motion;
        engine::Vec2 home;
        engine::Vec2 scale;
    };

    std::vector<Panel> m_panels;
};
