/*
 * Finds files by name, reads them whole and replaces them in one step. Lookups and reads go
 * through `locate`, which tries the search paths and then the resource root. One mutex guards
 * these folders and the writable path; the static functions use none of them and take no lock. A
 * write fills a temporary file and renames it over the target, and setWritablePath clears away
 * temporaries whose writer is gone.
 */
#include "engine/FileUtils.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <charconv>
#include <filesystem>
#include <fstream>

#include "engine/Log.h"

namespace engine {
namespace fs = std::filesystem;

ResourceDecoder imageCallBackPak;

namespace {

std::string absoluteFolder(std::string_view folder) {
    std::error_code error;
    // Normalising is done on the text alone, so the folder need not exist: in /game, "." becomes
    // "/game/." and then "/game/".
    return FileUtils::asFolder(fs::absolute(folder, error).lexically_normal());
}

bool isOfKind(const std::string& path, bool wantFolder) {
    struct stat status {};
    // stat follows symbolic links, so a link counts as what it points to. Devices and sockets are
    // neither kind.
    return ::stat(path.c_str(), &status) == 0 && (wantFolder ? S_ISDIR(status.st_mode) : S_ISREG(status.st_mode));
}

bool writeAll(int file, std::span<const std::uint8_t> bytes) {
    while (!bytes.empty()) {
        // A write may take only part of the bytes, so the loop goes on with the rest. An
        // interrupted call is repeated; a result of 0 counts as failure, since repeating it might
        // never end.
        const ssize_t written = ::write(file, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        bytes = bytes.subspan(static_cast<std::size_t>(written));
    }
    return true;
}

constexpr std::string_view kTemporaryPrefix = ".tmp-";

/// In the same folder, since a rename cannot cross file systems, and short, since `path` may be as long as is allowed.
std::string temporaryBeside(const std::string& path) {
    // The process id keeps names apart between processes, the serial between threads and
    // successive writes: ".tmp-1234-1", then ".tmp-1234-2".
    static std::atomic<unsigned> serial;
    return fs::path(path).replace_filename(std::string(kTemporaryPrefix) + std::to_string(::getpid()) + "-" +
                                           std::to_string(++serial));
}

/// The process that wrote a file named as `temporaryBeside` names them, or 0 for any other name.
pid_t writerOfTemporary(std::string_view name) {
    // The whole name must fit, because a match may get the file deleted: ".tmp-1234-7" gives 1234,
    // while ".tmp-1234-" and ".tmp-1234-7x" give 0.
    if (!name.starts_with(kTemporaryPrefix)) return 0;
    name.remove_prefix(kTemporaryPrefix.size());
    pid_t pid = 0;
    unsigned serial = 0;
    const auto [afterPid, pidError] = std::from_chars(name.data(), name.data() + name.size(), pid);
    if (pidError != std::errc() || pid <= 0 || afterPid == name.data() + name.size() || *afterPid != '-') return 0;
    const auto [end, serialError] = std::from_chars(afterPid + 1, name.data() + name.size(), serial);
    return serialError == std::errc() && end == name.data() + name.size() && end != afterPid + 1 ? pid : 0;
}

bool isRunning(pid_t pid) {
    // Signal 0 is not delivered; it only tests for the process. EPERM means that it exists but
    // belongs to another user.
    return ::kill(pid, 0) == 0 || errno == EPERM;
}

/// Makes a rename, or the creation of a file, in the folder survive a power cut.
void syncFolder(const std::string& folder) {
    const int descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) return;
    ::fsync(descriptor);
    ::close(descriptor);
}

}  // namespace

FileUtils* FileUtils::getInstance() {
    // Never deleted, so it can still be used while static objects are destroyed at exit.
    static auto* instance = new FileUtils;
    return instance;
}

// The writable path starts as a copy of the resource root, which works because m_resourceRoot is
// declared, and so initialised, first.
FileUtils::FileUtils() : m_resourceRoot(absoluteFolder(".")), m_writablePath(m_resourceRoot) {}

std::string FileUtils::getResourceRoot() const {
    const std::lock_guard lock(m_mutex);
    return m_resourceRoot;
}

void FileUtils::setResourceRoot(std::string_view folder) {
    const std::lock_guard lock(m_mutex);
    m_resourceRoot = absoluteFolder(folder);
}

std::string FileUtils::getWritablePath() const {
    const std::lock_guard lock(m_mutex);
    return m_writablePath;
}

void FileUtils::setWritablePath(std::string_view folder) {
    std::string path = absoluteFolder(folder);
    {
        // The lock covers only the assignment, so that other threads need not wait for the disk
        // work below.
        const std::lock_guard lock(m_mutex);
        m_writablePath = path;
    }
    if (!createDirectory(path)) logError("cannot create the folder ", path);
    removeLeftoverTemporaries(path);
}

// The caller must hold m_mutex; locking it here again would deadlock. Relative folders are
// resolved at once, so a later change of the resource root does not move search paths already
// added.
std::string FileUtils::resolveFolder(std::string_view folder) const {
    return asFolder(folder.starts_with('/') ? std::string(folder) : m_resourceRoot + std::string(folder));
}

void FileUtils::addSearchPath(std::string_view folder, bool front) {
    const std::lock_guard lock(m_mutex);
    const std::string path = resolveFolder(folder);
    // Compared in resolved form, so "hd" and "hd/" are the same entry. Erasing comes before the
    // insertion position is taken, since it invalidates iterators.
    std::erase(m_searchPaths, path);
    m_searchPaths.insert(front ? m_searchPaths.begin() : m_searchPaths.end(), path);
}

void FileUtils::setSearchPaths(const std::vector<std::string>& folders) {
    const std::lock_guard lock(m_mutex);
    m_searchPaths.clear();
    for (const auto& folder : folders) m_searchPaths.push_back(resolveFolder(folder));
}

std::vector<std::string> FileUtils::getSearchPaths() const {
    const std::lock_guard lock(m_mutex);
    return m_searchPaths;
}

std::string FileUtils::locate(std::string_view name, bool wantFolder) const {
    // The system calls stop at a NUL, so without this check "a.png\0x" would find "a.png".
    if (name.find('\0') != std::string_view::npos) return {};
    std::string path(name);
    if (name.starts_with('/')) return isOfKind(path, wantFolder) ? path : std::string();

    const std::lock_guard lock(m_mutex);
    // Each try overwrites `path`, and the search stops at the first hit, so `path` then holds the
    // match. An empty name with wantFolder finds the first search path that exists.
    const auto isIn = [&](const std::string& folder) { return isOfKind(path.assign(folder).append(name), wantFolder); };
    return std::ranges::any_of(m_searchPaths, isIn) || isIn(m_resourceRoot) ? path : std::string();
}

std::string FileUtils::fullPathForFilename(std::string_view name) const {
    return locate(name, false);
}

bool FileUtils::isFileExist(std::string_view name) const {
    return !locate(name, false).empty();
}

bool FileUtils::isDirectoryExist(std::string_view name) const {
    return !locate(name, true).empty();
}

std::optional<Bytes> FileUtils::readFile(std::string_view name) const {
    // Opening at the end makes tellg return the size. A missing file has an empty path, fails to
    // open and gives -1; an empty file gives empty bytes, not nullopt.
    std::ifstream file(fullPathForFilename(name), std::ios::binary | std::ios::ate);
    const std::streamoff size = file.tellg();
    if (size < 0) return std::nullopt;
    Bytes bytes(static_cast<std::size_t>(size));
    if (!file.seekg(0).read(reinterpret_cast<char*>(bytes.data()), size)) return std::nullopt;
    return bytes;
}

std::optional<Bytes> FileUtils::readResource(std::string_view name) const {
    auto bytes = readFile(name);
    // Calling an empty std::function would throw, so without a decoder the bytes stay as read.
    if (bytes && imageCallBackPak) imageCallBackPak(*bytes);
    return bytes;
}

std::string FileUtils::getStringFromFile(std::string_view name) const {
    const auto bytes = readFile(name);
    return bytes ? std::string(asText(*bytes)) : std::string();
}

std::vector<std::string> FileUtils::listFiles(std::string_view name) const {
    std::vector<std::string> names;
    std::error_code error;
    // A missing folder gives an empty path, which sets the error and leaves the list empty.
    for (fs::directory_iterator entry(locate(name, true), error), end; !error && entry != end; entry.increment(error)) {
        if (isOfKind(entry->path(), false)) names.push_back(entry->path().filename());
    }
    std::ranges::sort(names);
    return names;
}

bool FileUtils::writeFile(const std::string& path, std::span<const std::uint8_t> bytes, FileAccess access) {
    createDirectory(fs::path(path).parent_path());
    const std::string temporary = temporaryBeside(path);
    // The process umask narrows 0666 further. The rename puts a new file in place, so these
    // permissions replace those of the old one.
    const mode_t mode = access == FileAccess::kOwnerOnly ? 0600 : 0666;
    ::unlink(temporary.c_str());  // A killed process with the same id may have left one behind.
    // O_EXCL makes the call fail rather than write into a file or link that already has this name.
    const int file = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
    if (file >= 0) {
        // On the disk before the rename, so that a power cut cannot leave the new name on an empty file.
        const bool written = writeAll(file, bytes) && ::fdatasync(file) == 0;
        // close comes first in the condition so that it runs even after a failed write; its own
        // error also prevents the rename.
        if (::close(file) == 0 && written && ::rename(temporary.c_str(), path.c_str()) == 0) {
            syncFolder(fs::path(path).parent_path());
            return true;
        }
        ::unlink(temporary.c_str());
    }
    logError("cannot write ", path);
    return false;
}

bool FileUtils::writeFile(const std::string& path, std::string_view text, FileAccess access) {
    return writeFile(path, asBytes(text), access);
}

int FileUtils::removeLeftoverTemporaries(const std::string& folder) {
    int removed = 0;
    std::error_code error;
    constexpr auto kOptions = fs::directory_options::skip_permission_denied;
    for (fs::recursive_directory_iterator entry(folder, kOptions, error), end; !error && entry != end;
         entry.increment(error)) {
        const pid_t writer = writerOfTemporary(entry->path().filename().native());
        // A running writer, this process included, may still need its file. If an id has been
        // reused, the file stays until a later call.
        if (writer == 0 || isRunning(writer) || !entry->is_regular_file(error)) continue;
        removed += ::unlink(entry->path().c_str()) == 0;
    }
    return removed;
}

bool FileUtils::createDirectory(const std::string& path) {
    std::error_code error;
    fs::create_directories(path, error);
    // create_directories returns false for a folder that already exists, so the outcome is checked
    // on the disk instead.
    return isOfKind(path, true);
}

bool FileUtils::removeFile(const std::string& path) {
    return ::unlink(path.c_str()) == 0;
}

bool FileUtils::removeDirectory(const std::string& path) {
    std::error_code error;
    // A missing folder is no error here, so the result is true; removeFile returns false for a
    // missing file.
    fs::remove_all(path, error);
    return !error;
}

std::string FileUtils::asFolder(std::string path) {
    if (!path.ends_with('/')) path += '/';
    return path;
}

std::string FileUtils::folderOf(std::string_view path) {
    // Without a '/', rfind gives npos, and adding 1 wraps it to 0, which yields an empty string.
    return std::string(path.substr(0, path.rfind('/') + 1));
}

bool FileUtils::staysInsideFolder(std::string_view relativePath) {
    // The explicit length keeps the NUL in the set; a plain literal would end before it.
    constexpr std::string_view kForbidden("\\\0", 2);
    if (relativePath.empty() || relativePath.starts_with('/')) return false;
    if (relativePath.find_first_of(kForbidden) != std::string_view::npos) return false;
    const fs::path path(relativePath);
    // Whole steps are compared, so "a/../b" is refused and "notes..txt" is accepted.
    return std::find(path.begin(), path.end(), "..") == path.end();
}

}  // namespace engine
