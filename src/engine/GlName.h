// Owns the name of one OpenGL object, without bringing OpenGL's headers along.
#pragma once

namespace engine {

/// A name dies with the context it was made in: after that it reads 0 and is not deleted.
class GlName {
public:
    using Deleter = void (*)(unsigned name);

    GlName() = default;
    ~GlName() { reset(); }
    GlName(const GlName&) = delete;
    GlName& operator=(const GlName&) = delete;

    void reset(unsigned name = 0, Deleter deleter = nullptr);
    unsigned get() const;

    /// The view calls this when it destroys its context.
    static void forgetAll();

private:
    unsigned m_name = 0;
    unsigned m_context = 0;
    Deleter m_deleter = nullptr;
};

}  // namespace engine
