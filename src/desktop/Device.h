// What a desktop can tell of itself where the client expects a phone: locale, folders, identity and battery.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace desktop {

struct Locale {
    std::string language;  ///< As "zh".
    std::string country;   ///< As "CN"; empty when the name has none.

    /// From a name such as "zh_TW.UTF-8" or "zh-CN".
    static Locale Parse(std::string_view name);

    bool operator==(const Locale&) const = default;
};

/// The name of the user's locale for messages.
std::string SystemLocaleName();

/// The game's folder under $XDG_DATA_HOME.
std::filesystem::path DefaultDataDir();

/// The folder that holds "res_land": the program's own, or the share folder of its installation. Empty when neither
/// does.
std::filesystem::path FindResourceDir();

/// Random, made on first use, and kept in a file of `dataDir` that only its owner can read. Throws
/// `std::runtime_error` when it cannot be kept, since a guest would lose the account at the next start.
std::string InstallId(const std::filesystem::path& dataDir);

/// 100 on a machine without a battery.
int BatteryPercent();

/// Gives the open window a picture of the resources as its icon.
void SetWindowIcon(const std::string& file);

}  // namespace desktop
