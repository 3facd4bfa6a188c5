// Reference counting for nodes, actions and textures. Engine thread only.
//
// An object that nobody holds is destroyed at the end of the frame, never at once. So a plain pointer stays good
// until the current callback returns, whatever that callback removes, and only keeping one for longer needs an owner:
// a parent, a cache or a `Ref`.
#pragma once

#include <utility>

namespace engine {

class RefCounted {
public:
    RefCounted() = default;
    virtual ~RefCounted() = default;
    RefCounted(const RefCounted&) = delete;
    RefCounted& operator=(const RefCounted&) = delete;

    void retain() { ++m_references; }
    void release();
    int getReferenceCount() const { return m_references; }

    /// Destroys every object that nobody holds. The director calls it at the end of each frame.
    static void collect();

private:
    int m_references = 0;
    bool m_awaitsCollection = false;
};

/// Holds one reference. It converts to and from a plain pointer, so only members need to name it.
template <typename T>
class Ref {
public:
    Ref() = default;
    Ref(T* object) : m_object(object), m_counted(object) {
        if (m_counted) m_counted->retain();
    }
    Ref(const Ref& other) : m_object(other.m_object), m_counted(other.m_counted) {
        if (m_counted) m_counted->retain();
    }
    Ref(Ref&& other) noexcept
        : m_object(std::exchange(other.m_object, nullptr)), m_counted(std::exchange(other.m_counted, nullptr)) {}
    ~Ref() {
        if (m_counted) m_counted->release();
    }
    Ref& operator=(Ref other) noexcept {
        std::swap(m_object, other.m_object);
        std::swap(m_counted, other.m_counted);
        return *this;
    }

    T* get() const { return m_object; }
    T* operator->() const { return m_object; }
    operator T*() const { return m_object; }
    void reset() { *this = Ref(); }

private:
    T* m_object = nullptr;
    RefCounted* m_counted = nullptr;  // The same object; lets a header hold a Ref to a class it only declares.
};

/// Constructs a `T` that lives to the end of the frame, and longer if somebody holds it by then.
template <typename T, typename... Args>
T* make(Args&&... args) {
    return Ref<T>(new T(std::forward<Args>(args)...)).get();
}

/// Makes a `T` and runs its `init(args...)`; null when that fails. The body of most static `create` functions.
template <typename T, typename... Args>
T* create(Args&&... args) {
    T* object = make<T>();
    return object->init(std::forward<Args>(args)...) ? object : nullptr;
}

}  // namespace engine
