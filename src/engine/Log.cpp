/*
 * Passes messages to a replaceable sink, or to standard error when none is set. One mutex guards
 * both the sink and the writing, so messages from several threads do not mix.
 */
#include "engine/Log.h"

#include <cstdio>
#include <mutex>
#include <utility>

namespace engine {
namespace {

struct Log {
    std::mutex mutex;
    LogSink sink;
};

/// Never destroyed, so that destructors that run at exit can still log.
Log& theLog() {
    static auto* log = new Log;
    return *log;
}

const char* labelOf(LogLevel level) {
    switch (level) {
        case LogLevel::kInfo:
            return "info";
        case LogLevel::kWarning:
            return "warning";
        case LogLevel::kError:
            break;
    }
    return "error";
}

}  // namespace

void setLogSink(LogSink sink) {
    const std::lock_guard lock(theLog().mutex);
    theLog().sink = std::move(sink);
}

void detail::writeLog(LogLevel level, std::string_view message) {
    const std::lock_guard lock(theLog().mutex);
    // The sink runs with the mutex held, and `std::mutex` is not recursive: a sink must neither
    // log nor call `setLogSink`.
    if (theLog().sink) {
        theLog().sink(level, message);
    } else {
        std::fprintf(stderr, "%s: %.*s\n", labelOf(level), static_cast<int>(message.size()), message.data());
    }
}

}  // namespace engine
