/*
 * Answers questions about the machine from environment variables, the file system and SDL. The
 * functions keep no state between calls; what lasts is the identity, which lives in a file of the
 * data folder. Missing facts mostly become a usable default, while an identity that cannot be read
 * or stored stops the caller with an exception.
 */
#include "desktop/Device.h"

#include <SDL.h>
#include <SDL_image.h>

#include <array>
#include <cstdlib>
#include <stdexcept>

#include "engine/FileUtils.h"
#include "engine/platform/KeyStore.h"

namespace desktop {
namespace {

namespace fs = std::filesystem;

constexpr char kGameFolder[] = "landlord";
constexpr char kIdFile[] = "install.id";
constexpr std::size_t kIdBytes = 16;
constexpr int kFullBattery = 100;

std::string Environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

// Each byte becomes two digits, the high half first, so 0xAF adds "af" and the whole has 32
// characters.
std::string RandomId() {
    std::array<std::uint8_t, kIdBytes> bytes{};
    if (!engine::fillWithSecureRandom(bytes)) throw std::runtime_error("the system gives no random numbers");
    constexpr char kDigits[] = "0123456789abcdef";
    std::string id;
    for (const std::uint8_t byte : bytes) id += {kDigits[byte >> 4], kDigits[byte & 0xF]};
    return id;
}

}  // namespace

Locale Locale::Parse(std::string_view name) {
    // The encoding and modifier go first: "zh_TW.UTF-8" becomes "zh_TW", and then "zh" and "TW".
    // "C.UTF-8" becomes the language "C" with no country.
    name = name.substr(0, name.find_first_of(".@"));
    const std::size_t firstBreak = name.find_first_of("_-");
    if (firstBreak == std::string_view::npos) return {std::string(name), ""};
    // A script may stand between the two, as in "zh-Hant-TW".
    return {std::string(name.substr(0, firstBreak)), std::string(name.substr(name.find_last_of("_-") + 1))};
}

std::string SystemLocaleName() {
    // The first that is set wins, in the order that POSIX gives them; an empty one counts as
    // unset.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (std::string name = Environment(variable); !name.empty()) return name;
    }
    return {};
}

fs::path DefaultDataDir() {
    const fs::path dataHome = Environment("XDG_DATA_HOME");
    // A relative XDG_DATA_HOME is ignored, as is an unset one, since an empty path is not
    // absolute.
    return (dataHome.is_absolute() ? dataHome : fs::path(Environment("HOME")) / ".local/share") / kGameFolder;
}

fs::path FindResourceDir() {
    std::error_code error;
    const fs::path programDir = fs::read_symlink("/proc/self/exe", error).parent_path();
    for (const fs::path& folder : {programDir, programDir.parent_path() / "share" / kGameFolder}) {
        if (fs::is_directory(folder / "res_land", error)) return folder;
    }
    return {};
}

std::string InstallId(const fs::path& dataDir) {
    const std::string file = fs::absolute(dataDir / kIdFile);
    const auto stored = engine::FileUtils::getInstance()->readFile(file);
    if (stored && !stored->empty()) return std::string(engine::asText(*stored));
    std::error_code error;
    // The status of a link itself is asked for, so a link to a missing file also counts as
    // existing and is not written through. An empty file gets past both checks and is given a new
    // id.
    if (!stored && fs::exists(fs::symlink_status(file, error))) {
        // It is the guest account's only key: a new one written over it would lose the account for good.
        throw std::runtime_error("cannot read " + file + ", which is left as it is");
    }
    std::string id = RandomId();
    if (!engine::FileUtils::writeFile(file, id, engine::FileAccess::kOwnerOnly)) {
        throw std::runtime_error("cannot write to the data folder " + dataDir.string());
    }
    return id;
}

int BatteryPercent() {
    int percent = -1;
    SDL_GetPowerInfo(nullptr, &percent);
    // SDL leaves a negative number when it cannot tell the charge or there is no battery.
    return percent < 0 ? kFullBattery : percent;
}

void SetWindowIcon(const std::string& file) {
    SDL_Surface* icon = IMG_Load(engine::FileUtils::getInstance()->fullPathForFilename(file).c_str());
    SDL_SetWindowIcon(SDL_GL_GetCurrentWindow(), icon);
    SDL_FreeSurface(icon);
}

}  // namespace desktop
