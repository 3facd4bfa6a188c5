#include "engine/platform/OpenUrl.h"

#include <spawn.h>
#include <strings.h>
#include <sys/wait.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <thread>
#include <utility>

#include "engine/Log.h"

namespace engine {
namespace {

/// The desktop's program that hands an address to the browser that the user chose.
constexpr char kDesktopOpener[] = "xdg-open";

/// How long, at most, the opener's answer is waited for. A desktop answers at once; a program that is still running
/// after this has started the browser in its own place.
constexpr auto kAnswerPatience = std::chrono::milliseconds(1500);
constexpr auto kAnswerPoll = std::chrono::milliseconds(10);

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
    std::string program = kDesktopOpener;
    std::string address = url;
    char* arguments[] = {program.data(), address.data(), nullptr};
    pid_t child = 0;
    // Started directly, with the address as its one argument: no shell reads it.
    if (const int error = ::posix_spawnp(&child, kDesktopOpener, nullptr, nullptr, arguments, environ); error != 0) {
        logWarning("cannot start a browser: ", kDesktopOpener, " cannot be run (", error, ")");
        return false;
    }
    for (auto waited = std::chrono::milliseconds(0); waited < kAnswerPatience; waited += kAnswerPoll) {
        int status = 0;
        const pid_t ended = ::waitpid(child, &status, WNOHANG);
        if (ended < 0) return errno == ECHILD;  // Reaped by another: its answer is lost, and it did start.
        if (ended == child) {
            const bool opened = WIFEXITED(status) && WEXITSTATUS(status) == 0;
            if (!opened) logWarning("cannot start a browser: ", kDesktopOpener, " found none to open the address");
            return opened;
        }
        std::this_thread::sleep_for(kAnswerPoll);
    }
    // The browser runs in its place; its end is collected, whenever that comes, so that it leaves no zombie.
    std::thread([child] {
        int status = 0;
        ::waitpid(child, &status, 0);
    }).detach();
    return true;
}

}  // namespace engine
