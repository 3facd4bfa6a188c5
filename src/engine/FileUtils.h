// Finds, reads and writes the game's files. One process-wide object, safe to call from any thread.
#pragma once

#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

using Bytes = std::vector<std::uint8_t>;

inline std::string_view asText(std::span<const std::uint8_t> bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

inline std::span<const std::uint8_t> asBytes(std::string_view text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

/// Turns the bytes of a resource file into plain ones, in place; it leaves bytes that are plain already alone.
using ResourceDecoder = std::function<void(Bytes& bytes)>;

/// The decoder that every picture, property list and skeleton passes through. Set it once, before loading starts.
extern ResourceDecoder imageCallBackPak;

/// Who may read a file that is written.
enum class FileAccess { kDefault, kOwnerOnly };

/// A `name` below is an absolute path, or is looked up in the search paths, in order, and last in the resource root.
class FileUtils {
public:
    static FileUtils* getInstance();

    /// The folder of the shipped resources, which relative search paths start from. Ends in '/'.
    std::string getResourceRoot() const;
    void setResourceRoot(std::string_view folder);

    /// The folder for settings, caches and downloads. Ends in '/'. Setting it creates it, and removes what writes that
    /// were cut short by the end of their process left in it.
    std::string getWritablePath() const;
    void setWritablePath(std::string_view folder);

    /// Adding a folder that is already listed moves it. A folder need not exist.
    void addSearchPath(std::string_view folder, bool front = false);
    void setSearchPaths(const std::vector<std::string>& folders);
    /// Absolute, each ending in '/'.
    std::vector<std::string> getSearchPaths() const;

    /// Empty when there is no such file.
    std::string fullPathForFilename(std::string_view name) const;
    bool isFileExist(std::string_view name) const;
    bool isDirectoryExist(std::string_view name) const;

    /// The file as it is stored; nothing when it is missing or unreadable.
    std::optional<Bytes> readFile(std::string_view name) const;
    /// The file after `imageCallBackPak`.
    std::optional<Bytes> readResource(std::string_view name) const;
    /// The file as it is stored; empty when it is missing or unreadable.
    std::string getStringFromFile(std::string_view name) const;

    /// The names of the files directly in the folder, sorted, without their folder.
    std::vector<std::string> listFiles(std::string_view name) const;

    /// Replaces the file at the absolute `path` all at once: after a failure, a kill or a power cut it is as it was
    /// before or as it was written. Creates missing folders.
    static bool writeFile(const std::string& path, std::span<const std::uint8_t> bytes,
                          FileAccess access = FileAccess::kDefault);
    static bool writeFile(const std::string& path, std::string_view text, FileAccess access = FileAccess::kDefault);

    /// Removes, in the folder and below, the temporary files of writes whose process has ended. Returns how many.
    static int removeLeftoverTemporaries(const std::string& folder);

    /// These take absolute paths. Creating makes the parents too, and succeeds when the folder is already there.
    static bool createDirectory(const std::string& path);
    static bool removeFile(const std::string& path);
    static bool removeDirectory(const std::string& path);

    /// The path, ending in '/'.
    static std::string asFolder(std::string path);

    /// The path up to and including its last '/'; empty when it has none.
    static std::string folderOf(std::string_view path);

    /// Whether a name from outside, appended to a folder, names something in that folder: it is not empty or absolute,
    /// and holds no ".." step, backslash or NUL.
    static bool staysInsideFolder(std::string_view relativePath);

private:
    FileUtils();

    /// The first place where `name` is of the wanted kind, or empty.
    std::string locate(std::string_view name, bool wantFolder) const;
    std::string resolveFolder(std::string_view folder) const;

    mutable std::mutex m_mutex;
    std::string m_resourceRoot;
    std::string m_writablePath;
    std::vector<std::string> m_searchPaths;
};

}  // namespace engine
