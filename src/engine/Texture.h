// A picture for drawing, one pixel to the point. The texture cache and the sprites that show it share it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/Geometry.h"
#include "engine/GlName.h"
#include "engine/Image.h"
#include "engine/Ref.h"

namespace engine {

/// The pixels go to OpenGL when they are first drawn, so a texture can be made without a window.
class Texture : public RefCounted {
public:
    /// Null for an empty image.
    static Texture* create(Image image);
    /// Room for `write` to fill, with nothing in it beforehand, so that a large one costs nothing until it is drawn.
    /// Only what has been written may be drawn. Null for an empty size.
    static Texture* createUnfilled(int width, int height);
    explicit Texture(Image image);
    ~Texture() override;

    /// How many textures exist, for finding leaks.
    static int liveCount();

    /// The full path of the file that the cache loaded it from; empty for any other texture.
    const std::string& getFile() const { return m_file; }
    Size getSize() const { return m_size; }
    bool isOpaque() const { return m_opaque; }
    /// Different for every texture, and new whenever what it shows changes: its pixels or how they are sampled. The
    /// renderer tells by it whether a frame would look as the last one did.
    std::uint64_t getContentId() const { return m_contentId; }
    /// Of its pixels inside `area` (in pixels, from its top left corner), a rectangle inside `area` that holds every
    /// one that is not wholly clear: empty when all of them are. Nothing when that is not known, as of a texture that
    /// was drawn into, or made empty and filled a part at a time, or one that is mipmapped.
    std::optional<Rect> paintedWithin(const Rect& area) const;
    /// Tells that something has drawn into it.
    void markDrawnInto();
    /// Smooth (the default) blends neighbouring pixels when scaled; otherwise the nearest is taken.
    void setSmooth(bool smooth);
    /// Keeps a picture smooth at well under half its size. Not for sheets, whose frames would bleed into each other.
    void enableMipmaps();

    // These need an open window.

    /// Makes this the current OpenGL texture and gives its name.
    unsigned bind();
    /// Overwrites a part with premultiplied pixels; its top left corner goes to the given column and row.
    void write(int column, int row, const Image& image);

private:
    friend class TextureCache;

    Texture(int width, int height);
    void upload();
    /// Notes which of the blocks of `image`, placed with its top left corner there, hold a pixel that is not clear.
    void notePainted(int column, int row, const Image& image) const;

    /// Which blocks of `kPaintBlock` by `kPaintBlock` pixels hold a pixel that is not wholly clear, row by row, once
    /// they are known; and the last answers that were asked of them.
    static constexpr int kPaintBlock = 4;
    struct Painted {
        int columns = 0;
        std::vector<std::uint8_t> blocks;
        std::vector<std::pair<Rect, Rect>> answers;
    };
    mutable std::optional<Painted> m_painted;
    bool m_paintCanBeKnown = true;  // Until something draws into it.

    std::string m_file;
    Image m_pending;
    Size m_size;
    GlName m_name;
    std::uint64_t m_contentId;
    bool m_opaque;
    bool m_smooth = true;
    bool m_mipmapped = false;
    bool m_filterIsSet = false;
    bool m_unfilled = false;  // Until the first upload.
};

}  // namespace engine
