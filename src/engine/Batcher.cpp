/*
 * Gathers triangles into an ordered list of batches, putting new ones as early as their overlaps
 * allow. Batcher::add gets a batch from batchFor, then appends the vertices and widens the bounds
 * that later searches test against.
 */
#include "engine/Batcher.h"

#include <algorithm>

namespace engine {

bool Batcher::Batch::overlaps(const Rect& area) const {
    return bounds.intersects(area) &&
           std::ranges::any_of(areas, [&area](const Rect& taken) { return taken.intersects(area); });
}

void Batcher::add(const Material& material, std::span<const Vertex> vertices, const Rect& area, bool alone) {
    Batch& batch = batchFor(material, area, alone);
    batch.vertices.insert(batch.vertices.end(), vertices.begin(), vertices.end());
    batch.areas.push_back(area);
    batch.bounds = batch.bounds.united(area);
}

Batcher::Batch& Batcher::batchFor(const Material& material, const Rect& area, bool alone) {
    // The earliest batch that will do leaves the most room for what is drawn on top later.
    Batch* earliest = nullptr;
    // Walks from the newest batch back. With materials A, B, A and an area that overlaps only B,
    // the walk stops at B and the last A is taken.
    for (std::size_t index = m_used; index-- > 0 && !alone;) {
        Batch& batch = m_batches[index];
        // Tested before the overlap, since triangles may join the very batch they overlap: they
        // are appended, so they still come later.
        if (batch.material == material && !batch.alone) earliest = &batch;
        if (index == 0 || batch.overlaps(area)) break;
    }
    if (earliest) return *earliest;

    // A slot left over from before `clear` is used again, so every field is set anew below.
    if (m_used == m_batches.size()) m_batches.emplace_back();
    Batch& batch = m_batches[m_used++];
    batch.material = material;
    batch.vertices.clear();
    batch.areas.clear();
    batch.bounds = area;
    batch.alone = alone;
    return batch;
}

}  // namespace engine
