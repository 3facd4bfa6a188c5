// Runs the scene frame by frame and owns the engine's services. There is one, which is never destroyed, so that
// process-wide objects may let go of nodes at any time; `shutdown` frees all that it holds.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "base/Clock.h"
#include "engine/Image.h"
#include "engine/Layer.h"
#include "engine/View.h"

namespace engine {

class Director {
public:
    /// Makes it the running scene at once; the one before is cleaned up.
    void runScene(Scene* scene);
    Scene* getRunningScene() const { return m_scene; }

    /// Moves everything on by the time that the clock has moved since the last step.
    void step();
    /// One frame's work without drawing: actions, timers, posted functions, finished loads, then freeing.
    void step(float seconds);
    /// Draws the scene and fires `kAfterDrawEvent`; `View::present` shows it. Nothing without a window. A frame that
    /// would show just what the last one showed is not drawn, unless a listener of the event may read it back.
    void draw();
    /// Draws the scene and reads it back. Empty without a window.
    Image capture();

    /// While stopped, `step` does nothing, and the time that passes is not made up for.
    void stopAnimation();
    void startAnimation();
    bool isAnimating() const { return m_animating; }

    void setFrameInterval(double seconds) { m_frameInterval = seconds; }
    double getFrameInterval() const { return m_frameInterval; }
    std::uint64_t getFrameCount() const { return m_frameCount; }
    /// The draw calls of the last frame.
    int getDrawCalls() const;
    /// What the last step and the last drawing took, the listeners of `kAfterDrawEvent` aside.
    base::WorkTime getLastStepTime() const { return m_lastStepTime; }
    base::WorkTime getLastDrawTime() const { return m_lastDrawTime; }

    /// Asks the main loop to end.
    void requestQuit() { m_quitRequested = true; }
    bool isQuitRequested() const { return m_quitRequested; }

    /// Drops the scene, timers, listeners and caches and closes the window. The engine can then be used anew.
    void shutdown();

private:
    friend class Node;

    static constexpr double kDefaultFrameInterval = 1.0 / 30;

    void drawFrame(bool always);
    void advanceNodes(float seconds);
    void collect();

    Ref<Scene> m_scene;
    std::vector<Ref<Node>> m_awakeNodes;  // Those with actions or timers: a step never walks the whole graph.
    std::optional<std::int64_t> m_lastStepMicroseconds;
    double m_frameInterval = kDefaultFrameInterval;
    std::uint64_t m_frameCount = 0;
    base::WorkTime m_lastStepTime;
    base::WorkTime m_lastDrawTime;
    bool m_animating = true;
    bool m_quitRequested = false;
};

Director& director();

}  // namespace engine
