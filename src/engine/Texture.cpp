#include "engine/Texture.h"

#include <GLES2/gl2.h>

#include <string_view>
#include <utility>

namespace engine {
namespace {

int s_liveCount = 0;
std::uint64_t s_lastContentId = 0;

/// Plain OpenGL ES 2 draws a mipmapped texture black unless its sides are powers of two.
bool canMipmapAnySize() {
    const auto* extensions = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
    return extensions && std::string_view(extensions).find("GL_OES_texture_npot") != std::string_view::npos;
}

}  // namespace

Texture* Texture::create(Image image) {
    return image.isEmpty() ? nullptr : make<Texture>(std::move(image));
}

Texture* Texture::createUnfilled(int width, int height) {
    return width > 0 && height > 0 ? Ref<Texture>(new Texture(width, height)).get() : nullptr;
}

Texture::Texture(int width, int height)
    : m_size(width, height), m_contentId(++s_lastContentId), m_opaque(false), m_unfilled(true) {
    ++s_liveCount;
}

Texture::Texture(Image image)
    : m_pending(std::move(image)),
      m_size(m_pending.getWidth(), m_pending.getHeight()),
      m_contentId(++s_lastContentId),
      m_opaque(m_pending.isOpaque()) {
    if (!m_opaque) m_pending.premultiply();
    ++s_liveCount;
}

Texture::~Texture() {
    --s_liveCount;
}

int Texture::liveCount() {
    return s_liveCount;
}

void Texture::setSmooth(bool smooth) {
    if (std::exchange(m_smooth, smooth) != smooth) m_contentId = ++s_lastContentId;
    m_filterIsSet = false;
}

void Texture::enableMipmaps() {
    if (std::exchange(m_mipmapped, true)) return;
    m_filterIsSet = false;
    m_contentId = ++s_lastContentId;
}

void Texture::markDrawnInto() {
    m_contentId = ++s_lastContentId;
}

unsigned Texture::bind() {
    if (!m_pending.isEmpty() || m_unfilled) upload();
    glBindTexture(GL_TEXTURE_2D, m_name.get());
    if (!std::exchange(m_filterIsSet, true)) {
        const GLint filter = m_smooth ? GL_LINEAR : GL_NEAREST;
        const bool mipmapped = m_mipmapped && m_smooth && canMipmapAnySize();
        if (mipmapped) glGenerateMipmap(GL_TEXTURE_2D);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mipmapped ? GL_LINEAR_MIPMAP_LINEAR : filter);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    }
    return m_name.get();
}

void Texture::upload() {
    GLuint created = 0;
    glGenTextures(1, &created);
    m_name.reset(created, [](GLuint name) { glDeleteTextures(1, &name); });

    const Image image = std::exchange(m_pending, {});
    m_unfilled = false;
    glBindTexture(GL_TEXTURE_2D, created);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, static_cast<GLsizei>(m_size.width), static_cast<GLsizei>(m_size.height), 0,
                 GL_RGBA, GL_UNSIGNED_BYTE, image.isEmpty() ? nullptr : image.getPixels().data());
}

void Texture::write(int column, int row, const Image& image) {
    bind();
    glTexSubImage2D(GL_TEXTURE_2D, 0, column, row, image.getWidth(), image.getHeight(), GL_RGBA, GL_UNSIGNED_BYTE,
                    image.getPixels().data());
    m_opaque = m_opaque && image.isOpaque();
    m_contentId = ++s_lastContentId;
}

}  // namespace engine
