// What the network library does to the process that it runs in: signals, the open-file limit and detaching.
#pragma once

namespace net {

/// Makes SIGTERM and SIGINT leave the note that `ShutDownIfSignalled` acts on.
void setupSignalHandlers();

/// Raises the open-file limit to fit the maximum number of clients, or else lowers that number. Ends the process when
/// no client would fit.
void adjustOpenFilesLimit();

/// Carries on in a child process without a terminal; the parent exits.
void daemonize();
bool IsDeamonize();

}  // namespace net
