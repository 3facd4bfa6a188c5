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
    };

    /// Adds triangles that lie within `area`. They join an earlier batch of their material unless they would then
    /// draw before something that they overlap.
    void add(const Material& material, std::span<const Vertex> vertices, const Rect& area);

    std::span<const Batch> getBatches() const { return {m_batches.data(), m_used}; }
    void clear() { m_used = 0; }

private:
    Batch& batchFor(const Material& material, const Rect& area);

    std::vector<Batch> m_batches;  // Those beyond `m_used` are kept for their memory.
    std::size_t m_used = 0;
};

}  // namespace engine
