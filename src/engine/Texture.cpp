/*
 * Keeps a picture's pixels in memory until bind first needs them, then hands them to OpenGL and
 * lets go of the copy. Beside them it keeps a content id that changes with the look, and a coarse
 * map of the blocks that hold paint. The map comes from the pending image, through upload or
 * paintedWithin, whichever runs first; write can only add to it, and markDrawnInto gives it up for
 * good.
 */
#include "engine/Texture.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <string_view>
#include <utility>

namespace engine {
namespace {

int s_liveCount = 0;
// Shared by all textures and only counted up, so no two get the same id. Neither counter is
// atomic: textures have to be made and changed on one thread.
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

// Members are filled in the order the class declares them, m_pending first, so size and opacity
// are read from it and not from the moved-from parameter.
Texture::Texture(Image image)
    : m_pending(std::move(image)),
      m_size(m_pending.getWidth(), m_pending.getHeight()),
      m_contentId(++s_lastContentId),
      m_opaque(m_pending.isOpaque()) {
    // Premultiplied, a wholly clear pixel is all zero bytes, which is what notePainted tests for.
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
    // Setting the value it already has keeps the id, so the texture does not count as changed.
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
    m_painted.reset();
    m_paintCanBeKnown = false;
}

// The map starts only from an image that covers the whole texture, since the rest would otherwise
// pass for clear. After that a block goes from 0 to 1 and not back, so the map may claim too much
// paint but not too little.
void Texture::notePainted(int column, int row, const Image& image) const {
    const auto blocksOf = [](float pixels) { return static_cast<int>(std::ceil(pixels / kPaintBlock)); };
    if (!m_painted) {
        if (!m_paintCanBeKnown || column != 0 || row != 0 || image.getWidth() != static_cast<int>(m_size.width) ||
            image.getHeight() != static_cast<int>(m_size.height)) {
            return;
        }
        // Rounded up so that a partly filled edge has its block too: a width of 10 makes 3
        // columns.
        const int columns = blocksOf(m_size.width);
        m_painted = Painted{.columns = columns,
                            .blocks = std::vector<std::uint8_t>(static_cast<std::size_t>(columns) *
                                                                static_cast<std::size_t>(blocksOf(m_size.height)))};
    }
    // Answers given before may be too small once blocks are added.
    m_painted->answers.clear();
    const int width = std::min(image.getWidth(), static_cast<int>(m_size.width) - column);
    const int height = std::min(image.getHeight(), static_cast<int>(m_size.height) - row);
    const std::size_t pitch = static_cast<std::size_t>(image.getWidth()) * Image::kBytesPerPixel;
    constexpr std::size_t kBlockBytes = std::size_t{kPaintBlock} * Image::kBytesPerPixel;
    for (int y = 0; y < height; ++y) {
        const std::uint8_t* line = image.getPixels().data() + static_cast<std::size_t>(y) * pitch;
        std::uint8_t* blocks =
            m_painted->blocks.data() + static_cast<std::size_t>((row + y) / kPaintBlock) * m_painted->columns;
        // A block known to be painted need not be looked at again; the others are read a block's row at a time.
        int x = 0;
        // Runs of four pixels match blocks only if the column is a multiple of 4; otherwise the
        // pixel loop below does the whole line. From column 8, x = 4 falls in block 3.
        if (column % kPaintBlock == 0) {
            for (int block = column / kPaintBlock; x + kPaintBlock <= width; ++block, x += kPaintBlock) {
                if (blocks[block] != 0) continue;
                std::array<std::uint64_t, kBlockBytes / sizeof(std::uint64_t)> words{};
                std::memcpy(words.data(), line + static_cast<std::size_t>(x) * Image::kBytesPerPixel, kBlockBytes);
                // Four pixels of four bytes fill exactly these two words.
                if ((words[0] | words[1]) != 0) blocks[block] = 1;
            }
        }
        for (; x < width; ++x) {
            std::uint32_t pixel = 0;
            std::memcpy(&pixel, line + static_cast<std::size_t>(x) * Image::kBytesPerPixel, sizeof pixel);
            if (pixel != 0) blocks[(column + x) / kPaintBlock] = 1;
        }
    }
}

std::optional<Rect> Texture::paintedWithin(const Rect& area) const {
    if (m_opaque) return area.intersection(Rect({}, m_size));
    // Before the first upload the pixels are still here to be looked at; upload makes the map
    // itself before it gives them away.
    if (!m_painted && !m_pending.isEmpty()) notePainted(0, 0, m_pending);
    // Smaller mipmap levels mix neighbouring pixels, so paint could show outside its block.
    if (!m_painted || m_mipmapped) return std::nullopt;
    Painted& painted = *m_painted;
    for (const auto& [asked, answer] : painted.answers) {
        if (asked == area) return answer;
    }
    const Rect inside = area.intersection(Rect({}, m_size));
    Rect found;
    if (!inside.isEmpty()) {
        // The blocks that the area meets.
        const auto blockAt = [](float pixel) { return static_cast<int>(std::floor(pixel / kPaintBlock)); };
        const auto blockAfter = [](float pixel) { return static_cast<int>(std::ceil(pixel / kPaintBlock)); };
        // The right and bottom ends are one past the last block: an area from x = 5 to 14 gives
        // left 1 and right 4, so blocks 1 to 3.
        const int left = blockAt(inside.minX());
        const int right = blockAfter(inside.maxX());
        const int top = blockAt(inside.minY());
        const int bottom = blockAfter(inside.maxY());
        const int rows = static_cast<int>(painted.blocks.size()) / painted.columns;
        int low = bottom;
        int high = -1;
        int first = right;
        int last = -1;
        for (int blockRow = top; blockRow < std::min(bottom, rows); ++blockRow) {
            const std::uint8_t* blocks = painted.blocks.data() + static_cast<std::size_t>(blockRow) * painted.columns;
            for (int block = left; block < std::min(right, painted.columns); ++block) {
                if (blocks[block] == 0) continue;
                low = std::min(low, blockRow), high = std::max(high, blockRow);
                first = std::min(first, block), last = std::max(last, block);
            }
        }
        if (high >= 0) {
            const auto edge = [](int block) { return static_cast<float>(block * kPaintBlock); };
            // Blocks can stick out of the area, hence the cut. If only block 2 is painted, x runs
            // from 8 to 12.
            found = Rect::between({edge(first), edge(low)}, {edge(last + 1), edge(high + 1)}).intersection(inside);
        }
    }
    constexpr std::size_t kMostAnswersKept = 32;
    if (painted.answers.size() == kMostAnswersKept) painted.answers.erase(painted.answers.begin());
    painted.answers.emplace_back(area, found);
    return found;
}

unsigned Texture::bind() {
    if (!m_pending.isEmpty() || m_unfilled) upload();
    glBindTexture(GL_TEXTURE_2D, m_name.get());
    // OpenGL keeps the filters with the texture object, so they are set again only after setSmooth
    // or enableMipmaps.
    if (!std::exchange(m_filterIsSet, true)) {
        const GLint filter = m_smooth ? GL_LINEAR : GL_NEAREST;
        const bool mipmapped = m_mipmapped && m_smooth && canMipmapAnySize();
        // Works from the pixels of the bound texture, so the upload and the binding have to come
        // first.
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

    // Which parts are clear is known only of a picture given whole.
    if (!m_opaque && !m_painted && !m_pending.isEmpty()) notePainted(0, 0, m_pending);
    // Taking the image out frees its memory when this returns and, with m_unfilled cleared, keeps
    // bind from uploading again.
    const Image image = std::exchange(m_pending, {});
    m_unfilled = false;
    glBindTexture(GL_TEXTURE_2D, created);
    // Plain OpenGL ES 2 can sample a texture whose sides are not powers of two only when it is
    // clamped.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, static_cast<GLsizei>(m_size.width), static_cast<GLsizei>(m_size.height), 0,
                 GL_RGBA, GL_UNSIGNED_BYTE, image.isEmpty() ? nullptr : image.getPixels().data());
}

void Texture::write(int column, int row, const Image& image) {
    // Sends any pending picture first; uploaded later, it would replace what is written here.
    bind();
    glTexSubImage2D(GL_TEXTURE_2D, 0, column, row, image.getWidth(), image.getHeight(), GL_RGBA, GL_UNSIGNED_BYTE,
                    image.getPixels().data());
    // An opaque texture has no map, so once a write ends its opacity, paintedWithin answers
    // nothing.
    m_opaque = m_opaque && image.isOpaque();
    m_contentId = ++s_lastContentId;
    // What was there may have been painted: only blocks are added.
    if (m_painted) notePainted(column, row, image);
}

}  // namespace engine
