#include "engine/Ref.h"

#include <cassert>
#include <vector>

namespace engine {
namespace {

// Never destroyed: process-wide objects let go of their references after `main`.
std::vector<RefCounted*>& unheldObjects() {
    static auto* objects = new std::vector<RefCounted*>;
    return *objects;
}

}  // namespace

void RefCounted::release() {
    assert(m_references > 0);
    if (--m_references > 0 || m_awaitsCollection) return;
    m_awaitsCollection = true;
    unheldObjects().push_back(this);
}

void RefCounted::collect() {
    // Destroying an object releases what it holds, so the list grows on the way.
    while (!unheldObjects().empty()) {
        for (RefCounted* object : std::exchange(unheldObjects(), {})) {
            if (object->m_references == 0) {
                delete object;
            } else {
                object->m_awaitsCollection = false;
            }
        }
    }
}

}  // namespace engine
