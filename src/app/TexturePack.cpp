/*
 * Derives a pack's two file paths from its name and folder, and keeps the caller's flags in step
 * with the frames loaded.
 */
#include "app/TexturePack.h"

#include <utility>

#include "engine/FileUtils.h"
#include "engine/FrameCache.h"
#include "foundation/Resources.h"

namespace {

std::string PathOf(const TexturePack& pack, const char* suffix) {
    return (pack.folder.empty() ? "Pack/" : pack.folder) + pack.name + suffix;
}

}  // namespace

std::string TexturePack::FrameListPath() const {
    return PathOf(*this, ".plist");
}

std::string TexturePack::SheetPath() const {
    return PathOf(*this, packed ? ".pvr.ccz" : ".png");
}

void TexturePack::Load(Flags& flags) const {
    // An unknown name starts at 0 and so loads; the flag is set before loading begins.
    if (std::exchange(flags[name], 1) != 1) LoadTexture(FrameListPath(), SheetPath());
}

void TexturePack::Unload(Flags& flags) const {
    // The frame list is read again to learn which frames to remove.
    if (const auto frameList = engine::FileUtils::getInstance()->readResource(FrameListPath())) {
        engine::frameCache().removeFrames(engine::asText(*frameList));
    }
    flags[name] = 0;
}
