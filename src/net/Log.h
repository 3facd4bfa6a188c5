// The network library's log. Its threshold and destination are part of the `server` record.
#pragma once

namespace net {

enum LogLevel : int {
    kLogDebug = 0,
    kLogVerbose = 1,
    kLogNotice = 2,
    kLogWarning = 3,
    /// As a threshold, it drops every ordinary line.
    kLogSilent = 4,
    /// Added to a level: the message is written as it is, without prefix or line end.
    kLogRaw = 1024,
    /// Raw, and above every threshold.
    kLogAlways = -1,
};

void bnetLog(int level, const char* format, ...) __attribute__((format(printf, 2, 3)));
void bnetLogRaw(int level, const char* message);
/// Whether a line at that level would be written; a caller whose arguments cost something asks first.
bool bnetLogs(int level);

/// Uses only calls that are safe inside a signal handler.
void bnetLogFromHandler(int level, const char* message);

}  // namespace net
