/*
 * Drives the engine: step moves nodes, timers, loads and network along, and draw renders the
 * running scene and tells listeners. The services are made at first use and reached through free
 * functions. Nodes that are busy sit in a wake list, which collect prunes at the end of a step.
 * shutdown takes everything down in order and restores the starting state.
 */
#include "engine/Director.h"

#include <algorithm>
#include <utility>

#include "base/Clock.h"
#include "engine/FrameCache.h"
#include "engine/Input.h"
#include "engine/Program.h"
#include "engine/Renderer.h"
#include "engine/TextureCache.h"
#include "engine/audio/Audio.h"
#include "engine/http/HttpClient.h"

namespace engine {
namespace {

template <typename Service>
Service& everlasting() {
    // The static holds a pointer that is never deleted, so no destructor runs at exit. There is
    // one object for each service type.
    static auto* service = new Service;
    return *service;
}

}  // namespace

Director& director() {
    return everlasting<Director>();
}

View& view() {
    return everlasting<View>();
}

Scheduler& scheduler() {
    return everlasting<Scheduler>();
}

EventDispatcher& events() {
    return everlasting<EventDispatcher>();
}

Input& input() {
    return everlasting<Input>();
}

TextureCache& textureCache() {
    return everlasting<TextureCache>();
}

FrameCache& frameCache() {
    return everlasting<FrameCache>();
}

void Director::runScene(Scene* scene) {
    if (scene == m_scene) return;
    // The old scene exits and is cleaned up while still referenced. The new one is stored before
    // it enters, so its onEnter already sees it as the running scene.
    if (m_scene) {
        m_scene->onExit();
        m_scene->cleanup();
    }
    m_scene = scene;
    if (scene) scene->onEnter();
}

void Director::step() {
    const std::int64_t now = base::TickMicroseconds();
    // With no earlier step the two times are equal and 0 seconds pass. A clock that went backwards
    // also counts as 0, and 33000 microseconds become 0.033 seconds.
    const std::int64_t last = std::exchange(m_lastStepMicroseconds, now).value_or(now);
    step(static_cast<float>(std::max<std::int64_t>(now - last, 0)) / 1e6F);
}

void Director::step(float seconds) {
    if (!m_animating) return;
    const base::WorkTime start = base::ReadWorkClocks();
    ++m_frameCount;
    advanceNodes(seconds);
    scheduler().advance(seconds);
    scheduler().runPosted();
    textureCache().deliverBackgroundLoads();
    HttpClient::getInstance()->pump();
    input().dropHiddenTextInput();
    // Comes last, so that what the callbacks above let go of is freed within the same step.
    collect();
    m_lastStepTime = base::ReadWorkClocks() - start;
}

void Director::advanceNodes(float seconds) {
    // By index, since callbacks wake further nodes.
    for (std::size_t index = 0; index < m_awakeNodes.size(); ++index) m_awakeNodes[index]->advance(seconds);
}

void Director::collect() {
    // The flags are set first and the list is pruned by them, so a node's flag agrees with its
    // place in the list.
    for (Node* node : m_awakeNodes) node->m_awake = node->isBusy();
    std::erase_if(m_awakeNodes, [](const Node* node) { return !node->m_awake; });
    RefCounted::collect();
}

void Director::draw() {
    // A listener may read the frame back, which only a frame just drawn has for sure.
    drawFrame(events().hasListener(kAfterDrawEvent));
}

void Director::drawFrame(bool always) {
    Renderer* renderer = view().getRenderer();
    if (!renderer) return;
    const base::WorkTime start = base::ReadWorkClocks();
    renderer->drawFrame(
        view().getViewport(), view().getVisibleSize(),
        [&] {
            if (m_scene) m_scene->visit(*renderer, {});
        },
        always);
    m_lastDrawTime = base::ReadWorkClocks() - start;
    events().dispatch(kAfterDrawEvent);
}

Image Director::capture() {
    // Forced, since an unchanged scene might otherwise not be drawn and leave no fresh frame to
    // read.
    drawFrame(true);
    return view().isOpen() ? view().getRenderer()->readFrame() : Image();
}

void Director::stopAnimation() {
    m_animating = false;
}

void Director::startAnimation() {
    // The last time is forgotten only when coming out of a stop; calling this while already
    // running loses no time.
    if (!std::exchange(m_animating, true)) m_lastStepMicroseconds.reset();
}

int Director::getDrawCalls() const {
    return view().isOpen() ? view().getRenderer()->getStats().drawCalls : 0;
}

void Director::shutdown() {
    input().clear();
    runScene(nullptr);
    // Frees the scene's nodes before the services below are emptied.
    collect();
    HttpClient::getInstance()->shutdown();
    scheduler().clear();
    events().clear();
    frameCache().clear();
    textureCache().clear();
    Program::clearCache();
    // What the caches let go of is freed here, before the view closes.
    collect();
    view().close();
    collect();
    Audio::getInstance()->shutdown();

    // Without this, the first step after a restart would count all the time since the last one.
    // The frame count is not reset.
    m_lastStepMicroseconds.reset();
    m_frameInterval = kDefaultFrameInterval;
    m_animating = true;
    m_quitRequested = false;
}

}  // namespace engine
