// Thin functions over POSIX sockets. Each returns -1 on failure and, where it takes an `error` that is not null, says
// why there. One that returns a socket leaves closing it to the caller. Every output parameter may be null.
#pragma once

#include <sys/types.h>

#include <cstddef>
#include <string>

namespace net {

enum ResolveFlags : int { kResolveAnyName = 0, kResolveNumericOnly = 1 };

int anetInit();

int anetSetBlock(std::string* error, int fd, bool nonBlocking);
int anetNonBlock(std::string* error, int fd);
int anetBlock(std::string* error, int fd);
int anetEnableTcpNoDelay(std::string* error, int fd);
int anetDisableTcpNoDelay(std::string* error, int fd);
int anetTcpKeepAlive(std::string* error, int fd);
/// Probes after `seconds` of silence, and gives the peer up after about as long again.
int anetKeepAlive(std::string* error, int fd, int seconds);
int anetSetSendBuffer(std::string* error, int fd, int size);
int anetSendTimeout(std::string* error, int fd, long long milliseconds);

/// The host's first address, as text.
int anetGenericResolve(std::string* error, const char* host, std::string* ip, int flags);
int anetResolve(std::string* error, const char* host, std::string* ip);
int anetResolveIP(std::string* error, const char* host, std::string* ip);

int anetTcpConnect(std::string* error, const char* host, int port);
int anetTcpNonBlockConnect(std::string* error, const char* host, int port);
int anetTcpNonBlockBindConnect(std::string* error, const char* host, int port, const char* source);
/// Does without the source address when that fails.
int anetTcpNonBlockBestEffortBindConnect(std::string* error, const char* host, int port, const char* source);
int anetUnixConnect(std::string* error, const char* path);
int anetUnixNonBlockConnect(std::string* error, const char* path);

/// A null address means every address.
int anetTcpServer(std::string* error, int port, const char* address, int backlog);
int anetTcp6Server(std::string* error, int port, const char* address, int backlog);
/// Permissions of 0 leave the socket file's mode alone.
int anetUnixServer(std::string* error, const char* path, mode_t permissions, int backlog);
int anetTcpAccept(std::string* error, int listener, std::string* ip, int* port);
int anetUnixAccept(std::string* error, int listener);

int anetPeerToString(int fd, std::string* ip, int* port);
int anetSockName(int fd, std::string* ip, int* port);

/// Go on until all bytes are done or the stream ends, and return how many were.
ssize_t anetRead(int fd, char* buffer, std::size_t count);
ssize_t anetWrite(int fd, const char* data, std::size_t count);
/// A single system call.
ssize_t anetRead_S(int fd, char* buffer, std::size_t count);
ssize_t anetWrite_S(int fd, const char* data, std::size_t count);

}  // namespace net
