/*
 * Shakes a table node by running actions on it. preStartShake waits 0.18 s and calls startShake,
 * which clears the node's actions, adds the crack and runs one sequence: throb, linger, remove the
 * crack. Throb notes the scale when it is made and goes back to it in stop.
 */
#include "room/overlays/TableShake.h"

#include <algorithm>
#include <cmath>

#include "app/LayoutBuilders.h"
#include "engine/Actions.h"
#include "engine/Node.h"

using namespace engine::act;

namespace {

constexpr char kCrack[] = "DiLieLogo";
constexpr float kLeadSeconds = 0.18F;
constexpr float kCrackLingerSeconds = 1.68F;

/// Each cycle has three equal beats: it stays small, swells, and shrinks again.
class Throb : public engine::Action {
public:
    explicit Throb(engine::Node& table)
        : Action(kCycles * kBeats * kBeatSeconds), m_table(table), m_restScale(table.getScaleX(), table.getScaleY()) {}

    void update(float progress) override {
        const float beat = std::fmod(progress * kCycles, 1.0F) * kBeats;
        // The beat runs from 0 to 3 in each cycle: up to 1 the swell is 0, at 2 it is 1, at 3 it
        // is 0 again. A table at scale 1 thus goes from 0.92 to 1.08 and back.
        const float swell = std::max(0.0F, 1 - std::abs(beat - 2));
        ScaleBy(std::lerp(-kSwing, kSwing, swell));
    }

    void stop() override {
        // At progress 1 the beat is back at 0 and the table 0.08 too small, so the end needs this
        // as much as an interruption does.
        ScaleBy(0);
        Action::stop();
    }

private:
    static constexpr int kCycles = 3;
    static constexpr int kBeats = 3;
    static constexpr float kBeatSeconds = 0.05F;
    static constexpr float kSwing = 0.08F;

    void ScaleBy(float offset) { m_table.setScale(m_restScale.x + offset, m_restScale.y + offset); }

    engine::Node& m_table;
    engine::Vec2 m_restScale;
};

}  // namespace

void preStartShake(engine::Node* table) {
    if (table) table->runAction(after(kLeadSeconds, [table] { startShake(table); }));
}

void startShake(engine::Node* table) {
    table->stopAllActions();  // First, so that the new throb reads the scale at rest.
    // Stopping the actions also cancelled the removal of an earlier crack, which would otherwise
    // stay beside the new one.
    table->removeChildByName(kCrack);
    AddSpriteRoom(kNoIndex, kCrack, table);
    table->runAction(sequence(engine::make<Throb>(*table), delay(kCrackLingerSeconds),
                              [table] { table->removeChildByName(kCrack); }));
}

void stopShake(engine::Node* table) {
    if (!table) return;
    table->stopAllActions();
    table->removeChildByName(kCrack);
}
