// Sprite frames by name, read from frame lists (property lists that describe a sheet). The director owns it.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/SpriteFrame.h"

namespace engine {

class PropertyList;

class FrameCache {
public:
    /// Adds the frames of a frame list's text, in place of any of the same names. A damaged list adds nothing.
    bool addFrames(std::string_view frameList, Texture* sheet);
    /// The same from a file, with the sheet that the list names.
    bool addFramesFromFile(std::string_view frameListFile);
    void addFrame(std::string name, SpriteFrame frame);

    /// Removes the frames that a frame list's text names.
    void removeFrames(std::string_view frameList);
    void removeFramesOf(const Texture* sheet);
    void removeFrame(std::string_view name);
    void clear() { m_frames.clear(); }

    /// Null when there is none, which is no miss. Good until the frame is removed: copy it to keep it.
    const SpriteFrame* find(std::string_view name) const;
    bool contains(std::string_view name) const { return find(name) != nullptr; }

private:
    bool addFrames(const PropertyList& list, Texture* sheet, std::string_view listName);

    std::map<std::string, SpriteFrame, std::less<>> m_frames;
};

FrameCache& frameCache();

}  // namespace engine
