/*
 * Turns property lists into sprite frames and keeps them in one map by name. Text and file input
 * meet in the private addFrames, which has the whole list parsed before it stores a frame, so a
 * list with one bad entry leaves the map as it was and is recorded as a miss. Frames hold a plain
 * pointer to their sheet, and removeFramesOf drops them by that pointer.
 */
#include "engine/FrameCache.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <filesystem>
#include <vector>

#include "engine/FileUtils.h"
#include "engine/Misses.h"
#include "engine/PropertyList.h"
#include "engine/TextureCache.h"

namespace engine {
namespace {

/// The numbers of a text such as "{{2,2},{64,32}}".
template <std::size_t Count>
std::optional<std::array<float, Count>> parseNumbers(std::string_view text) {
    std::array<float, Count> numbers{};
    for (float& number : numbers) {
        // With only separators left the search gives npos, so the cut is held to the text's size;
        // from_chars then fails on the empty text, and too few numbers give nothing.
        text.remove_prefix(std::min(text.find_first_not_of("{}, "), text.size()));
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
        if (error != std::errc() || !std::isfinite(number)) return std::nullopt;
        text.remove_prefix(end - text.data());
    }
    return numbers;
}

std::optional<SpriteFrame> parseFrame(const PropertyList& entry, Texture* sheet) {
    const auto rect = parseNumbers<4>(entry["frame"].asString());
    if (!rect) return std::nullopt;
    const auto [x, y, width, height] = *rect;
    SpriteFrame frame(sheet, {x, y, width, height});
    frame.rotated = entry["rotated"].asBool();

    const Rect whole({}, sheet->getSize());
    // The rect keeps the upright size, but a rotated frame lies on its side in the sheet:
    // {{2,2},{64,32}} reaches (34,66) when rotated, (66,34) when not.
    const Vec2 farCorner = frame.rect.origin + (frame.rotated ? Vec2(height, width) : Vec2(width, height));
    if (width < 0 || height < 0 || !whole.contains(frame.rect.origin) || !whole.contains(farCorner))
        return std::nullopt;

    if (const auto size = parseNumbers<2>(entry["sourceSize"].asString())) frame.size = {(*size)[0], (*size)[1]};
    // The offset runs between centres, the trim between corners: a 64x32 rect in a 70x40 source
    // gives (3,4), and an offset of {1,-2} makes it (4,2).
    frame.trim = frame.size.center() - frame.rect.size.center();
    if (const auto offset = parseNumbers<2>(entry["offset"].asString())) frame.trim += {(*offset)[0], (*offset)[1]};
    frame.name = entry.key();
    return frame;
}

/// Nothing unless every frame is sound.
std::optional<std::vector<SpriteFrame>> parseFrames(const PropertyList& list, Texture* sheet) {
    // An empty dictionary passes and counts as success with no frames; a missing one does not.
    if (!sheet || list["frames"].kind() != PropertyList::Kind::kDictionary) return std::nullopt;
    std::vector<SpriteFrame> frames;
    for (const PropertyList& entry : list["frames"].items()) {
        auto frame = parseFrame(entry, sheet);
        if (!frame) return std::nullopt;
        frames.push_back(std::move(*frame));
    }
    return frames;
}

const std::string& sheetNameOf(const PropertyList& list) {
    return list["metadata"]["textureFileName"].asString();
}

}  // namespace

bool FrameCache::addFrames(std::string_view frameList, Texture* sheet) {
    const PropertyList list = PropertyList::parse(frameList).value_or(PropertyList());
    // The sheet name only labels a miss here, as the caller's sheet is used.
    return addFrames(list, sheet, sheetNameOf(list));
}

bool FrameCache::addFramesFromFile(std::string_view frameListFile) {
    const std::string path = FileUtils::getInstance()->fullPathForFilename(frameListFile);
    const PropertyList list = PropertyList::load(path).value_or(PropertyList());
    // The sheet is looked for beside the list: "ui/a.plist" naming "a.png" gives "ui/a.png".
    const std::string sheetFile = std::filesystem::path(path).replace_filename(sheetNameOf(list));
    return addFrames(list, list.isNull() ? nullptr : textureCache().addImage(sheetFile), frameListFile);
}

bool FrameCache::addFrames(const PropertyList& list, Texture* sheet, std::string_view listName) {
    const auto frames = parseFrames(list, sheet);
    if (!frames) {
        recordMiss(MissKind::kFrameList, listName);
        return false;
    }
    for (const SpriteFrame& frame : *frames) addFrame(frame.name, frame);
    return true;
}

void FrameCache::addFrame(std::string name, SpriteFrame frame) {
    // Copied before the name is moved into the key, so that both agree.
    frame.name = name;
    m_frames.insert_or_assign(std::move(name), std::move(frame));
}

void FrameCache::removeFrames(std::string_view frameList) {
    const PropertyList list = PropertyList::parse(frameList).value_or(PropertyList());
    for (const PropertyList& entry : list["frames"].items()) removeFrame(entry.key());
}

void FrameCache::removeFramesOf(const Texture* sheet) {
    std::erase_if(m_frames, [sheet](const auto& entry) { return entry.second.texture == sheet; });
}

void FrameCache::removeFrame(std::string_view name) {
    m_frames.erase(std::string(name));
}

const SpriteFrame* FrameCache::find(std::string_view name) const {
    const auto found = m_frames.find(name);
    return found == m_frames.end() ? nullptr : &found->second;
}

}  // namespace engine
