#include "engine/platform/OpenUrl.h"

#include <SDL.h>
#include <strings.h>

#include <algorithm>
#include <cctype>
#include <utility>

#include "engine/Log.h"

namespace engine {
namespace {

UrlOpener& theOpener() {
    static UrlOpener opener;
    return opener;
}

bool hasSchemeAndHost(std::string_view url, std::string_view scheme) {
    return url.size() > scheme.size() && ::strncasecmp(url.data(), scheme.data(), scheme.size()) == 0 &&
           url[scheme.size()] != '/';
}

}  // namespace

bool isWebUrl(std::string_view url) {
    const auto isBlankOrControl = [](unsigned char c) { return c == ' ' || std::iscntrl(c); };
    return (hasSchemeAndHost(url, "http://") || hasSchemeAndHost(url, "https://")) &&
           std::ranges::none_of(url, isBlankOrControl);
}

bool openUrl(const std::string& url) {
    if (!isWebUrl(url)) {
        logWarning("refused to open an address that is not http or https");
        return false;
    }
    return theOpener() && theOpener()(url);
}

void setUrlOpener(UrlOpener opener) {
    theOpener() = std::move(opener);
}

bool openInSystemBrowser(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) == 0) return true;
    logWarning("cannot start a browser: ", SDL_GetError());
    return false;
}

}  // namespace engine
