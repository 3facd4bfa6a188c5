// A fountain of small pictures under gravity, described by a property list. Its parent owns it.
#pragma once

#include <array>
#include <random>
#include <string_view>
#include <vector>

#include "engine/Node.h"
#include "engine/PropertyList.h"
#include "engine/SpriteFrame.h"

namespace engine {

/// It emits from its position as soon as it is in the scene. The particles move and scale with the node.
class ParticleSystem : public Node {
public:
    /// Null, and a miss, when the list or its picture is missing or damaged. The file may be packed.
    static ParticleSystem* create(std::string_view file);
    /// The picture is looked for in `folder`, which ends in '/', and then through the search paths.
    static ParticleSystem* create(const PropertyList& description, std::string_view folder = {});
    ParticleSystem(const PropertyList& description, SpriteFrame picture);

    /// Leaves its parent when it has stopped emitting and the last particle has died.
    void setAutoRemoveOnFinish(bool removes) { m_removesItself = removes; }
    /// Emits no more; the particles live out their time.
    void stop() { m_emitting = false; }
    /// Drops the particles and emits from the beginning.
    void restart();
    bool isEmitting() const { return m_emitting; }
    int getParticleCount() const { return static_cast<int>(m_particles.size()); }

    void update(float seconds) override;
    void onEnter() override;

protected:
    void draw(Renderer& renderer, const DrawState& state) override;

private:
    /// A value from `middle - variance` to `middle + variance`.
    struct Range {
        float middle = 0;
        float variance = 0;
    };
    using ColorRange = std::array<Range, 4>;

    struct Emitter {
        explicit Emitter(const PropertyList& description);

        std::size_t capacity;
        /// Negative for ever.
        float duration;
        Range life;
        float perSecond;
        Range x, y;
        Range angle, speed;
        Vec2 gravity;
        Range radialAcceleration, tangentialAcceleration;
        Range startSize, endSize;
        Range startSpin, endSpin;
        ColorRange startColor, endColor;
        BlendFunc blend;
    };

    struct Look {
        float size;
        float spin;
        std::array<float, 4> color;
    };

    struct Particle {
        Vec2 position;
        Vec2 velocity;
        float radialAcceleration;
        float tangentialAcceleration;
        float life;
        float age;
        Look atBirth;
        Look atDeath;
    };

    float pick(Range range);
    Look pickLook(Range size, Range spin, const ColorRange& color);
    void emit(float seconds);
    Particle newParticle();
    void move(Particle& particle, float seconds) const;
    Quad quadOf(const Particle& particle) const;

    Emitter m_emitter;
    SpriteFrame m_picture;
    std::vector<Particle> m_particles;
    std::minstd_rand m_random;
    float m_elapsed = 0;
    float m_owed = 0;
    bool m_emitting = true;
    bool m_removesItself = false;
};

}  // namespace engine
