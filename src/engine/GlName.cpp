/*
 * Stamps each name with a context count, so that raising the count makes all earlier names read 0.
 */
#include "engine/GlName.h"

namespace engine {
namespace {
unsigned s_context = 0;
}

void GlName::reset(unsigned name, Deleter deleter) {
    if (get() != 0) m_deleter(m_name);
    m_name = name;
    m_deleter = deleter;
    m_context = s_context;
}

unsigned GlName::get() const {
    return m_context == s_context ? m_name : 0;
}

void GlName::forgetAll() {
    ++s_context;
}

}  // namespace engine
