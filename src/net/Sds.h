// An owning wrapper of hiredis's dynamic string, of which the connection buffers are made. Include this in place of
// hiredis's own headers, which do not give the string functions C linkage.
#pragma once

extern "C" {
#include <hiredis/sds.h>
}
#include <hiredis/hiredis.h>

#include <cstddef>
#include <new>
#include <string_view>
#include <utility>

namespace net {

/// False, with the text unchanged, when memory runs out.
inline bool AppendTo(sds& text, std::string_view bytes) {
    if (bytes.empty()) return true;
    sds grown = sdscatlen(text, bytes.data(), bytes.size());
    if (grown) text = grown;
    return grown != nullptr;
}

inline void DropFront(sds text, std::size_t count) {
    if (count >= sdslen(text)) {
        sdsclear(text);
    } else if (count > 0) {
        sdsrange(text, static_cast<int>(count), -1);
    }
}

class Sds {
public:
    explicit Sds(std::string_view bytes = "") : m_text(sdsnewlen(bytes.data(), bytes.size())) {
        if (!m_text) throw std::bad_alloc();
    }
    Sds(const Sds& other) : Sds(other.View()) {}
    /// What is left behind may only be destroyed or assigned to.
    Sds(Sds&& other) noexcept : m_text(std::exchange(other.m_text, nullptr)) {}
    Sds& operator=(Sds other) noexcept {
        std::swap(m_text, other.m_text);
        return *this;
    }
    ~Sds() { sdsfree(m_text); }

    std::string_view View() const { return {m_text, Size()}; }
    std::size_t Size() const { return sdslen(m_text); }
    bool Empty() const { return Size() == 0; }
    std::size_t FreeSpace() const { return sdsavail(m_text); }
    std::size_t AllocationSize() const { return sdsAllocSize(m_text); }
    void* Allocation() const { return sdsAllocPtr(m_text); }

    bool Append(std::string_view bytes) { return AppendTo(m_text, bytes); }
    void Consume(std::size_t count) { DropFront(m_text, count); }
    void Clear() { sdsclear(m_text); }
    void ReleaseFreeSpace() {
        if (sds shrunk = sdsRemoveFreeSpace(m_text)) m_text = shrunk;
    }

private:
    sds m_text;
};

}  // namespace net
