/*
 * Runs particle systems from property lists written on the spot and checks their pixels, their
 * number and their end. Each test hands load() just the values it cares about; load() fills in the
 * rest, writes the list and a white dot, and returns what create() makes of them, which is null
 * for a damaged list.
 */
#include "engine/effects/ParticleSystem.h"

#include <gmock/gmock.h>

#include "engine/EngineTest.h"

namespace engine {
namespace {

class Particles : public DrawingTest {
protected:
    using Values = std::map<std::string, std::string>;

    /// Green squares of 10 that fly to the right for a second, but for `values`.
    ParticleSystem* load(Values values) {
        // merge() moves in only the keys that are still absent, so a test's own values win over
        // these.
        values.merge(Values{{"maxParticles", "30"},
                            {"duration", "-1"},
                            {"particleLifespan", "1"},
                            {"speed", "90"},
                            {"startParticleSize", "10"},
                            {"finishParticleSize", "-1"},
                            {"startColorGreen", "1"},
                            {"startColorAlpha", "1"},
                            {"finishColorGreen", "1"},
                            {"finishColorAlpha", "1"},
                            {"textureFileName", "dot.png"}});
        std::string list = "<plist><dict>";
        // Values go in unescaped, which is what lets "<broken" spoil the XML.
        for (const auto& [key, value] : values) list += "<key>" + key + "</key><string>" + value + "</string>";
        writeFile("fx/list.plist", list + "</dict></plist>");
        writePicture("fx/dot.png", Image(4, 4, color::kWhite));
        return ParticleSystem::create("fx/list.plist");
    }
};

TEST_F(Particles, FlyFromTheNodeAndFallUnderGravity) {
    add(load({{"gravityy", "-120"}}), {50, 90});
    step(40);
    const Image frame = director().capture();
    EXPECT_EQ(pixel(frame, 50, 90), Color4(color::kGreen));
    // At a speed of 90 a particle is 72 to the right after 0.8 seconds and has fallen 120 * 0.8 *
    // 0.8 / 2 = 38.4, to a height of 51.6. Its square of 10 covers 50 there and leaves the
    // straight path at 90 empty.
    EXPECT_EQ(pixel(frame, 122, 50), Color4(color::kGreen));
    EXPECT_EQ(pixel(frame, 122, 90), Color4(color::kBlack));
    EXPECT_EQ(director().getDrawCalls(), 1);
}

TEST_F(Particles, StayWithinTheirNumberAndLeaveWhenFinished) {
    auto* system = add(load({{"duration", "0.5"}, {"emissionRate", "1e30"}}));
    system->setAutoRemoveOnFinish(true);
    // Twenty steps pass the half second of emission but not the one second of life, so all 30 are
    // still there. Fifteen more outlive them.
    step(20);
    EXPECT_FALSE(system->isEmitting());
    EXPECT_EQ(system->getParticleCount(), 30);
    step(15);
    EXPECT_THAT(scene()->getChildren(), testing::IsEmpty());
}

TEST_F(Particles, ADamagedListGivesNullAndAMiss) {
    for (const Values& damage :
         {Values{{"textureFileName", "absent.png"}}, Values{{"maxParticles", "-3"}}, Values{{"speed", "<broken"}}}) {
        EXPECT_EQ(load(damage), nullptr);
        EXPECT_THAT(takeMisses(), testing::Contains(Miss{MissKind::kParticle, "fx/list.plist"}));
    }
}

}  // namespace
}  // namespace engine
