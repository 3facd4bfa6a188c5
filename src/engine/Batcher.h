// Sorts triangles into as few batches of one material as their overlaps allow. The renderer owns it.
#pragma once

#include <span>
#include <vector>

#include "engine/Renderer.h"

namespace engine {

class Batcher {
public:
    struct Batch {
        bool overlaps(const Rect& area) const;

        Material material;
        std::vector<Vertex> vertices;
        std::vector<Rect> areas;
        Rect bounds;
        /// It is drawn by itself, so that nothing beyond its bounds is drawn.
        bool alone = false;
    };

    /// Adds triangles that change pixels only within `area`. They join an earlier batch of their material unless they
    /// would then draw before something that they overlap, or they are to be drawn `alone`.
    void add(const Material& material, std::span<const Vertex> vertices, const Rect& area, bool alone = false);

    std::span<const Batch> getBatches() const { return {m_batches.data(), m_used}; }
    void clear() { m_used = 0; }

private:
    Batch& batchFor(const Material& material, const Rect& area, bool alone);

    std::vector<Batch> m_batches;  // Those beyond `m_used` are kept for their memory.
    std::size_t m_used = 0;
};

}  // namespace engine
