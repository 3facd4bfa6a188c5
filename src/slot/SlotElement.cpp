#include "slot/SlotElement.h"

#include <array>

#include "engine/Actions.h"
#include "engine/Sprite.h"
#include "slot/SlotSymbols.h"

using namespace engine::act;

namespace {

constexpr int kSpacing = 250;
/// The position that ends both travelling legs: the strip's last sprite then stands where its first stood at 0.
constexpr char kTravelEnd[] = "J2";
/// Where a strip waits between legs, out of sight above the window.
constexpr char kParking[] = "C";

const std::array<const std::string*, 10> kFrames{&elements_A, &elements_B, &elements_C, &elements_D, &elements_E,
                                                 &elements_F, &elements_G, &elements_H, &elements_I, &elements_J};

}  // namespace

CSlotElement* CSlotElement::create() {
    return engine::create<CSlotElement>();
}

bool CSlotElement::init() {
    if (!Node::init()) return false;
    auto* content = engine::Node::create();
    addChild(content);
    const auto put = [content](const std::string& frame, int y) {
        if (auto* sprite = engine::Sprite::createFromFrame(frame)) {
            sprite->setPosition(0, static_cast<float>(y));
            content->addChild(sprite);
        }
    };

    // A J below the first run and a run above it make every symbol rest between its two neighbours.
    put(elements_J, -kSpacing);
    for (std::size_t i = 0; i < kSlotSymbols.size(); ++i) {
        const int y = kSpacing * static_cast<int>(i);
        put(*kFrames[i], y);
        m_posMap[std::string(kSlotSymbols[i].letter)] = y;
    }
    const int secondRun = kSpacing * static_cast<int>(kSlotSymbols.size());
    for (std::size_t i = 0; i + 1 < kSlotSymbols.size(); ++i) {
        const int y = secondRun + kSpacing * static_cast<int>(i);
        put(*kFrames[i], y);
        m_posMap[std::string(kSlotSymbols[i].letter) + "2"] = y;
    }
    const int lastY = secondRun + kSpacing * static_cast<int>(kSlotSymbols.size() - 1);
    put(elements_J, lastY);
    // One step further than its sprite, so that the next strip, starting at 0, goes on with the same picture.
    m_posMap[kTravelEnd] = lastY + kSpacing;
    return true;
}

void CSlotElement::start(bool accelerate, std::function<void()> done) {
    stopAllActions();
    setVisible(true);
    const engine::Vec2 target(0, static_cast<float>(-m_posMap[kTravelEnd]));
    engine::Action* move = accelerate ? easeSineIn(moveTo(ACCELERATE_TIME, target)) : moveTo(UNIFORM_TIME, target);
    runAction(sequence(move, call([this, done = std::move(done)] {
                           setPosition(0, static_cast<float>(m_posMap[kParking]));
                           setVisible(false);
                           if (done) done();
                       })));
}

void CSlotElement::turnToWhich(const std::string& name, std::function<void()> done) {
    setVisible(true);
    const engine::Vec2 target(0, static_cast<float>(-m_posMap[name]));
    runAction(sequence(easeSineOut(moveTo(DECELERATE_TIME, target)), call([done = std::move(done)] {
                           if (done) done();
                       })));
}

void CSlotElement::stop() {
    stopAllActions();
}
