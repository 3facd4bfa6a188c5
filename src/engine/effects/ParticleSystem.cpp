/*
 * Reads a particle description, then on each update moves the living particles, drops the dead and
 * emits new ones until the duration is over. A particle gets its random values once, at birth,
 * including its looks at both ends of its life; drawing blends between the two by age. Positions
 * are in the node's space, so the particles follow the node. Once emission has ended and the last
 * particle is gone, the system stops its updates and may remove itself from its parent.
 */
#include "engine/effects/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "engine/FileUtils.h"
#include "engine/Misses.h"
#include "engine/Renderer.h"

namespace engine {
namespace {

constexpr int kMostParticles = 5000;
// Keeps the life above 0, as both the default rate and the blend by age divide by it.
constexpr float kShortestLife = 0.01F;
/// As a finishing size, it stands for the starting size.
constexpr float kSameSize = -1;

}  // namespace

ParticleSystem::Emitter::Emitter(const PropertyList& description) {
    const auto number = [&](const std::string& key) { return description[key].asFloat(); };
    const auto range = [&](const std::string& key) { return Range{number(key), number(key + "Variance")}; };
    const auto colorRange = [&](const std::string& key) {
        const auto channel = [&](const char* name) {
            return Range{number(key + name), number(key + "Variance" + name)};
        };
        return ColorRange{channel("Red"), channel("Green"), channel("Blue"), channel("Alpha")};
    };

    // The lower bound also keeps a negative count from turning into a huge unsigned one.
    capacity = static_cast<std::size_t>(std::clamp(description["maxParticles"].asInt(), 0, kMostParticles));
    duration = number("duration");
    life = range("particleLifespan");
    // Where the file gives no rate, the system fills up within one lifetime: 200 particles that
    // live 4 seconds make 50 a second.
    perSecond =
        description["emissionRate"].asFloat(static_cast<float>(capacity) / std::max(life.middle, kShortestLife));
    // Just the spread is taken from the file, so particles are born around the node's origin.
    x = {0, number("sourcePositionVariancex")};
    y = {0, number("sourcePositionVariancey")};
    angle = range("angle");
    speed = range("speed");
    gravity = {number("gravityx"), number("gravityy")};
    // These variance keys shorten the name, so `range` can't build them.
    radialAcceleration = {number("radialAcceleration"), number("radialAccelVariance")};
    tangentialAcceleration = {number("tangentialAcceleration"), number("tangentialAccelVariance")};
    startSize = range("startParticleSize");
    endSize = range("finishParticleSize");
    startSpin = range("rotationStart");
    endSpin = range("rotationEnd");
    startColor = colorRange("startColor");
    endColor = colorRange("finishColor");
    // Textures are premultiplied, so the file's source factor has been applied already.
    const bool adds = description["blendFuncDestination"].asInt() == static_cast<int>(BlendFactor::kOne);
    blend = adds ? blend::kAdditive : blend::kNormal;
}

// Records the miss for every failure, a missing file or a refused description alike; the overload
// below gives null without one.
ParticleSystem* ParticleSystem::create(std::string_view file) {
    const std::string path = FileUtils::getInstance()->fullPathForFilename(file);
    const auto description = PropertyList::load(path);
    auto* system = description ? create(*description, FileUtils::folderOf(path)) : nullptr;
    if (!system) recordMiss(MissKind::kParticle, file);
    return system;
}

ParticleSystem* ParticleSystem::create(const PropertyList& description, std::string_view folder) {
    const std::string& name = description["textureFileName"].asString();
    if (name.empty() || description["maxParticles"].asInt() <= 0) return nullptr;
    const std::string beside = std::string(folder) + name;
    // A picture in the description's own folder wins over one of that name in the search paths.
    auto picture = SpriteFrame::fromFile(FileUtils::getInstance()->isFileExist(beside) ? beside : name);
    return picture ? make<ParticleSystem>(description, std::move(*picture)) : nullptr;
}

// The seed is a count, so that no two systems look alike and yet a run can be repeated.
ParticleSystem::ParticleSystem(const PropertyList& description, SpriteFrame picture)
    : m_emitter(description), m_picture(std::move(picture)) {
    static unsigned systemsMade = 0;
    // The count starts at 1 in each run, so systems made in the same order get the same seeds.
    std::seed_seq seed{++systemsMade};
    m_random.seed(seed);
}

void ParticleSystem::onEnter() {
    Node::onEnter();
    scheduleUpdate();
}

void ParticleSystem::restart() {
    m_particles.clear();
    m_elapsed = m_owed = 0;
    m_emitting = true;
    // Needed because `update` unschedules itself when a system has run out.
    scheduleUpdate();
}

// The dead go before the new are born, which frees their room in the same frame and leaves nothing
// past its life for `draw`. Newborn particles first move in the next update.
void ParticleSystem::update(float seconds) {
    for (Particle& particle : m_particles) move(particle, seconds);
    std::erase_if(m_particles, [](const Particle& particle) { return particle.age >= particle.life; });
    if (m_emitting) emit(seconds);
    if (m_emitting || !m_particles.empty()) return;
    unscheduleUpdate();
    // Comes last, since the parent may let go of this node here.
    if (m_removesItself) removeFromParent();
}

void ParticleSystem::emit(float seconds) {
    const auto room = static_cast<float>(m_emitter.capacity - m_particles.size());
    // Carries fractions over: 50 a second at 60 frames owes 0.83 after the first frame and none is
    // born, then 1.67, so one is born and 0.67 stays. The limit keeps the count within `capacity`
    // and lets no debt pile up while the system is full.
    m_owed = std::clamp(m_owed + m_emitter.perSecond * seconds, 0.0F, room);
    for (; m_owed >= 1; m_owed -= 1) m_particles.push_back(newParticle());
    m_elapsed += seconds;
    // A negative duration emits without end.
    if (m_emitter.duration >= 0 && m_elapsed >= m_emitter.duration) stop();
}

// Spreads evenly about the middle: 10 with a variance of 2 gives 8 to 12.
float ParticleSystem::pick(Range range) {
    return range.middle + range.variance * std::uniform_real_distribution<float>(-1, 1)(m_random);
}

ParticleSystem::Look ParticleSystem::pickLook(Range size, Range spin, const ColorRange& color) {
    // Braces evaluate from left to right, so the draws from `m_random` keep a fixed order and a
    // seed gives the same particle again. Reordering them changes every look.
    return {std::max(0.0F, pick(size)), pick(spin), {pick(color[0]), pick(color[1]), pick(color[2]), pick(color[3])}};
}

ParticleSystem::Particle ParticleSystem::newParticle() {
    const Emitter& from = m_emitter;
    const float angle = toRadians(pick(from.angle));
    Particle particle{.position = {pick(from.x), pick(from.y)},
                      .velocity = Vec2(std::cos(angle), std::sin(angle)) * pick(from.speed),
                      .radialAcceleration = pick(from.radialAcceleration),
                      .tangentialAcceleration = pick(from.tangentialAcceleration),
                      .life = std::max(kShortestLife, pick(from.life)),
                      .age = 0,
                      .atBirth = pickLook(from.startSize, from.startSpin, from.startColor),
                      .atDeath = pickLook(from.endSize, from.endSpin, from.endColor)};
    // Takes the size picked for this birth, variance included, so the particle neither grows nor
    // shrinks.
    if (from.endSize.middle == kSameSize) particle.atDeath.size = particle.atBirth.size;
    return particle;
}

void ParticleSystem::move(Particle& particle, float seconds) const {
    const float distance = particle.position.length();
    // At the very origin there is no outward direction, and dividing by the length would give NaN.
    const Vec2 outward = distance > 0 ? particle.position / distance : Vec2();
    const Vec2 acceleration = m_emitter.gravity + outward * particle.radialAcceleration +
                              Vec2(-outward.y, outward.x) * particle.tangentialAcceleration;
    particle.velocity += acceleration * seconds;
    particle.position += particle.velocity * seconds;
    particle.age += seconds;
}

Quad ParticleSystem::quadOf(const Particle& particle) const {
    const Look& birth = particle.atBirth;
    const Look& death = particle.atDeath;
    const auto now = [&](float atBirth, float atDeath) {
        // With a life of 2 and an age of 0.5, a size going from 40 to 20 is 35.
        return std::lerp(atBirth, atDeath, particle.age / particle.life);
    };
    const auto channel = [&](std::size_t index) { return now(birth.color[index], death.color[index]); };

    const Color4 color = ColorF{channel(0), channel(1), channel(2), channel(3)};
    const float spin = toRadians(now(birth.spin, death.spin));
    // Holds size and turn together, so `place` needs no separate scaling of the unit square.
    const Vec2 side = Vec2(std::cos(spin), std::sin(spin)) * now(birth.size, death.size);
    const Transform place{side.x, -side.y, side.y, side.x, particle.position.x, particle.position.y};
    // The colour is blended first and premultiplied after, to match the premultiplied texture.
    Quad quad = makeQuad({-0.5, -0.5, 1, 1}, {0, 0, 1, 1}, color.premultiplied());
    for (Vertex& vertex : quad) vertex.position = place.apply(vertex.position);
    return quad;
}

void ParticleSystem::draw(Renderer& renderer, const DrawState& state) {
    std::vector<Quad> quads;
    quads.reserve(m_particles.size());
    for (const Particle& particle : m_particles) quads.push_back(quadOf(particle));
    // One call draws them all, as they share a texture and a blend; the oldest come first, so
    // newer ones lie on top.
    renderer.drawQuads({m_picture.texture, m_emitter.blend}, quads, state.transform, state.color);
}

}  // namespace engine
