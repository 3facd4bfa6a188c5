// Fixtures for the widgets' tests: a few plain pictures, and a finger.
#pragma once

#include <gmock/gmock.h>

#include "engine/EngineTest.h"
#include "engine/Input.h"
#include "engine/ui/Button.h"

namespace engine {

template <typename Base>
class WithWidgets : public Base {
protected:
    using Phases = std::vector<TouchPhase>;

    void SetUp() override {
        Base::SetUp();
        this->writePicture("red.png", Image(40, 20, color::kRed));
        this->writePicture("green.png", Image(40, 20, color::kGreen));
        this->writePicture("blue.png", Image(10, 10, color::kBlue));
    }

    /// 40 x 20, and noting each phase but the moves.
    static Button* button(Phases& phases) {
        auto* button = Button::create("red.png", "green.png");
        button->setTouchCallback([&phases](Widget*, TouchPhase phase) {
            if (phase != TouchPhase::kMoved) phases.push_back(phase);
        });
        return button;
    }

    /// Presses and moves over that many frames, and stays down.
    static void pull(Vec2 from, Vec2 to, int frames = 5) {
        input().touchBegan(from);
        for (int frame = 1; frame <= frames; ++frame) {
            input().touchMoved(from + (to - from) * static_cast<float>(frame) / static_cast<float>(frames));
            Base::step();
        }
    }

    static void fling(Vec2 from, Vec2 to) {
        pull(from, to);
        input().touchEnded(to);
    }

    /// Rests before it lifts.
    static void drag(Vec2 from, Vec2 to) {
        pull(from, to);
        Base::step(15);
        input().touchEnded(to);
    }
};

using WidgetTest = WithWidgets<EngineTest>;
using WidgetDrawingTest = WithWidgets<DrawingTest>;

}  // namespace engine
