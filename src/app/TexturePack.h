// The address of a texture pack, a sheet with its frame list, and the loading that the two pack loaders share.
#pragma once

#include <map>
#include <string>

struct TexturePack {
    /// By pack name: 1 when loaded or asked for. Packs of one name share a flag, whatever their folders.
    using Flags = std::map<std::string, int>;

    std::string name;
    std::string folder;  ///< Ends in '/'; empty stands for "Pack/".
    bool packed = true;  ///< The sheet is a ".pvr.ccz" rather than a ".png".

    std::string FrameListPath() const;
    std::string SheetPath() const;

    /// Adds the frames unless the flag is set. A pack whose files are missing is flagged all the same.
    void Load(Flags& flags) const;
    /// Removes the frames. The sheet stays cached until the next screen switch finds it unused.
    void Unload(Flags& flags) const;
};
