// Hands a web address to the player's browser. The opener is process-wide; the program installs it at start-up.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace engine {

/// Whether the text is an http or https address with a host, free of blanks and control characters.
bool isWebUrl(std::string_view url);

/// False when the text is not a web address, or when nothing could open it.
bool openUrl(const std::string& url);

using UrlOpener = std::function<bool(const std::string& url)>;

/// There is none at first, so that tests and tools never start a browser.
void setUrlOpener(UrlOpener opener);

/// The opener for a desktop. The address never passes through a shell.
bool openInSystemBrowser(const std::string& url);

}  // namespace engine
