// The engine's log: one line per message on standard error. Process-wide, and safe to call from any thread.
#pragma once

#include <functional>
#include <sstream>
#include <string_view>

namespace engine {

enum class LogLevel { kInfo, kWarning, kError };

using LogSink = std::function<void(LogLevel level, std::string_view message)>;

/// Sends messages to `sink`; an empty one restores standard error.
void setLogSink(LogSink sink);

namespace detail {
void writeLog(LogLevel level, std::string_view message);
}

/// Writes the pieces one after another, as a stream would print them.
template <typename... Pieces>
void logAt(LogLevel level, const Pieces&... pieces) {
    std::ostringstream message;
    (message << ... << pieces);
    detail::writeLog(level, message.str());
}

template <typename... Pieces>
void logInfo(const Pieces&... pieces) {
    logAt(LogLevel::kInfo, pieces...);
}

template <typename... Pieces>
void logWarning(const Pieces&... pieces) {
    logAt(LogLevel::kWarning, pieces...);
}

template <typename... Pieces>
void logError(const Pieces&... pieces) {
    logAt(LogLevel::kError, pieces...);
}

}  // namespace engine
