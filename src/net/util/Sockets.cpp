#include "net/util/Sockets.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netdb.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <memory>
#include <string_view>
#include <utility>

#include "net/Result.h"

namespace net {
namespace {

constexpr std::size_t kMaxErrorLength = 255;
constexpr int kKeepAliveProbes = 3;

/// Closes its socket on the way out of a failure, leaving errno as the failure set it.
class Socket {
public:
    explicit Socket(int family) : m_fd(socket(family, SOCK_STREAM | SOCK_CLOEXEC, 0)) {}
    Socket(const Socket&) = delete;
    Socket& operator=(const Socket&) = delete;
    ~Socket() {
        const int failure = errno;
        if (m_fd >= 0) close(m_fd);
        errno = failure;
    }

    int Fd() const { return m_fd; }
    int Release() { return std::exchange(m_fd, -1); }

private:
    int m_fd;
};

using AddressList = std::unique_ptr<addrinfo, decltype(&freeaddrinfo)>;

int Report(std::string* error, std::string_view message) {
    if (error) *error = message.substr(0, kMaxErrorLength);
    return kFailed;
}

int ReportErrno(std::string* error, std::string_view call) {
    const int failure = errno;
    Report(error, std::string(call) + ": " + std::strerror(failure));
    errno = failure;
    return kFailed;
}

template <typename T>
int SetOption(std::string* error, int fd, int level, int option, T value, std::string_view call) {
    return setsockopt(fd, level, option, &value, sizeof value) == 0 ? kOk : ReportErrno(error, call);
}

int ReuseAddress(std::string* error, int fd) {
    return SetOption(error, fd, SOL_SOCKET, SO_REUSEADDR, 1, "setsockopt SO_REUSEADDR");
}

int SetNoDelay(std::string* error, int fd, int on) {
    return SetOption(error, fd, IPPROTO_TCP, TCP_NODELAY, on, "setsockopt TCP_NODELAY");
}

AddressList LookUp(std::string* error, const char* host, int port, int family = AF_UNSPEC, int flags = 0) {
    const addrinfo hints{.ai_flags = flags, .ai_family = family, .ai_socktype = SOCK_STREAM};
    addrinfo* found = nullptr;
    if (const int result = getaddrinfo(host, std::to_string(port).c_str(), &hints, &found); result != 0) {
        Report(error, gai_strerror(result));
    }
    return {found, freeaddrinfo};
}

/// `address` may be null, for one that could not be read.
void Describe(const sockaddr* address, std::string* ip, int* port) {
    char text[INET6_ADDRSTRLEN] = "?";
    int number = 0;
    const int family = address ? address->sa_family : AF_UNSPEC;
    if (family == AF_INET) {
        const auto* ipv4 = reinterpret_cast<const sockaddr_in*>(address);
        inet_ntop(AF_INET, &ipv4->sin_addr, text, sizeof text);
        number = ntohs(ipv4->sin_port);
    } else if (family == AF_INET6) {
        const auto* ipv6 = reinterpret_cast<const sockaddr_in6*>(address);
        inet_ntop(AF_INET6, &ipv6->sin6_addr, text, sizeof text);
        number = ntohs(ipv6->sin6_port);
    }
    if (ip) *ip = family == AF_UNIX ? "/unixsocket" : text;
    if (port) *port = number;
}

/// Describes the address that `query` writes, and returns the query's result.
template <typename Query>
int QueryAddress(Query query, std::string* ip, int* port) {
    sockaddr_storage storage{};
    auto* address = reinterpret_cast<sockaddr*>(&storage);
    socklen_t size = sizeof storage;
    const int result = query(address, &size);
    Describe(result < 0 ? nullptr : address, ip, port);
    return result;
}

bool Connect(int fd, const sockaddr* address, socklen_t size, bool nonBlocking) {
    return connect(fd, address, size) == 0 || (nonBlocking && errno == EINPROGRESS);
}

int BindSource(std::string* error, int fd, const char* source) {
    const AddressList sources = LookUp(error, source, 0);
    if (!sources) return kFailed;
    for (const addrinfo* address = sources.get(); address; address = address->ai_next) {
        if (bind(fd, address->ai_addr, address->ai_addrlen) == 0) return kOk;
    }
    return ReportErrno(error, "bind");
}

int ConnectTcp(std::string* error, const char* host, int port, bool nonBlocking, const char* source) {
    const AddressList addresses = LookUp(error, host, port);
    if (!addresses) return kFailed;
    for (const addrinfo* address = addresses.get(); address; address = address->ai_next) {
        Socket socket(address->ai_family);
        if (socket.Fd() < 0) continue;
        if (ReuseAddress(error, socket.Fd()) != kOk) return kFailed;
        if (nonBlocking && anetNonBlock(error, socket.Fd()) != kOk) return kFailed;
        if (source && BindSource(error, socket.Fd(), source) != kOk) return kFailed;
        if (Connect(socket.Fd(), address->ai_addr, address->ai_addrlen, nonBlocking)) return socket.Release();
    }
    return ReportErrno(error, "creating socket");
}

int PrepareLocal(std::string* error, const Socket& socket) {
    return socket.Fd() < 0 ? ReportErrno(error, "creating socket") : ReuseAddress(error, socket.Fd());
}

sockaddr_un LocalAddress(std::string_view path) {
    sockaddr_un address{.sun_family = AF_UNIX};
    path.copy(address.sun_path, sizeof address.sun_path - 1);
    return address;
}

int ConnectLocal(std::string* error, const char* path, bool nonBlocking) {
    Socket socket(AF_UNIX);
    if (PrepareLocal(error, socket) != kOk) return kFailed;
    if (nonBlocking && anetNonBlock(error, socket.Fd()) != kOk) return kFailed;
    const sockaddr_un address = LocalAddress(path);
    const bool connected =
        Connect(socket.Fd(), reinterpret_cast<const sockaddr*>(&address), sizeof address, nonBlocking);
    return connected ? socket.Release() : ReportErrno(error, "connect");
}

int BindAndListen(std::string* error, Socket& socket, const sockaddr* address, socklen_t size, int backlog) {
    if (bind(socket.Fd(), address, size) != 0) return ReportErrno(error, "bind");
    if (listen(socket.Fd(), backlog) != 0) return ReportErrno(error, "listen");
    return socket.Release();
}

int ListenTcp(std::string* error, int family, int port, const char* host, int backlog) {
    const AddressList address = LookUp(error, host, port, family, AI_PASSIVE);
    if (!address) return kFailed;
    Socket socket(address->ai_family);
    if (socket.Fd() < 0) return Report(error, "unable to bind socket");
    if (family == AF_INET6 && SetOption(error, socket.Fd(), IPPROTO_IPV6, IPV6_V6ONLY, 1, "setsockopt") != kOk) {
        return kFailed;
    }
    if (ReuseAddress(error, socket.Fd()) != kOk) return kFailed;
    return BindAndListen(error, socket, address->ai_addr, address->ai_addrlen, backlog);
}

template <typename Byte>
ssize_t TransferAll(ssize_t (*transfer)(int, Byte*, std::size_t), int fd, Byte* bytes, std::size_t count) {
    std::size_t done = 0;
    while (done < count) {
        const ssize_t step = transfer(fd, bytes + done, count - done);
        if (step < 0) return kFailed;
        if (step == 0) break;
        done += step;
    }
    return static_cast<ssize_t>(done);
}

}  // namespace

int anetInit() {
    return kOk;
}

int anetSetBlock(std::string* error, int fd, bool nonBlocking) {
    const int flags = fcntl(fd, F_GETFL);
    if (flags < 0) return ReportErrno(error, "fcntl(F_GETFL)");
    const int wanted = nonBlocking ? flags | O_NONBLOCK : flags & ~O_NONBLOCK;
    return fcntl(fd, F_SETFL, wanted) == 0 ? kOk : ReportErrno(error, "fcntl(F_SETFL,O_NONBLOCK)");
}

int anetNonBlock(std::string* error, int fd) {
    return anetSetBlock(error, fd, true);
}

int anetBlock(std::string* error, int fd) {
    return anetSetBlock(error, fd, false);
}

int anetEnableTcpNoDelay(std::string* error, int fd) {
    return SetNoDelay(error, fd, 1);
}

int anetDisableTcpNoDelay(std::string* error, int fd) {
    return SetNoDelay(error, fd, 0);
}

int anetTcpKeepAlive(std::string* error, int fd) {
    return SetOption(error, fd, SOL_SOCKET, SO_KEEPALIVE, 1, "setsockopt SO_KEEPALIVE");
}

int anetKeepAlive(std::string* error, int fd, int seconds) {
    if (anetTcpKeepAlive(error, fd) != kOk) return kFailed;
    const auto set = [&](int option, int value, std::string_view call) {
        return SetOption(error, fd, IPPROTO_TCP, option, value, call) == kOk;
    };
    if (set(TCP_KEEPIDLE, seconds, "setsockopt TCP_KEEPIDLE") &&
        set(TCP_KEEPINTVL, std::max(seconds / kKeepAliveProbes, 1), "setsockopt TCP_KEEPINTVL") &&
        set(TCP_KEEPCNT, kKeepAliveProbes, "setsockopt TCP_KEEPCNT")) {
        return kOk;
    }
    if (error) *error += '\n';
    return kFailed;
}

int anetSetSendBuffer(std::string* error, int fd, int size) {
    return SetOption(error, fd, SOL_SOCKET, SO_SNDBUF, size, "setsockopt SO_SNDBUF");
}

int anetSendTimeout(std::string* error, int fd, long long milliseconds) {
    const timeval timeout{.tv_sec = milliseconds / 1000, .tv_usec = milliseconds % 1000 * 1000};
    return SetOption(error, fd, SOL_SOCKET, SO_SNDTIMEO, timeout, "setsockopt SO_SNDTIMEO");
}

int anetGenericResolve(std::string* error, const char* host, std::string* ip, int flags) {
    const AddressList address = LookUp(error, host, 0, AF_UNSPEC, flags & kResolveNumericOnly ? AI_NUMERICHOST : 0);
    if (!address) return kFailed;
    Describe(address->ai_addr, ip, nullptr);
    return kOk;
}

int anetResolve(std::string* error, const char* host, std::string* ip) {
    return anetGenericResolve(error, host, ip, kResolveAnyName);
}

int anetResolveIP(std::string* error, const char* host, std::string* ip) {
    return anetGenericResolve(error, host, ip, kResolveNumericOnly);
}

int anetTcpConnect(std::string* error, const char* host, int port) {
    return ConnectTcp(error, host, port, false, nullptr);
}

int anetTcpNonBlockConnect(std::string* error, const char* host, int port) {
    return ConnectTcp(error, host, port, true, nullptr);
}

int anetTcpNonBlockBindConnect(std::string* error, const char* host, int port, const char* source) {
    return ConnectTcp(error, host, port, true, source);
}

int anetTcpNonBlockBestEffortBindConnect(std::string* error, const char* host, int port, const char* source) {
    const int fd = anetTcpNonBlockBindConnect(error, host, port, source);
    return fd >= 0 ? fd : anetTcpNonBlockConnect(error, host, port);
}

int anetUnixConnect(std::string* error, const char* path) {
    return ConnectLocal(error, path, false);
}

int anetUnixNonBlockConnect(std::string* error, const char* path) {
    return ConnectLocal(error, path, true);
}

int anetTcpServer(std::string* error, int port, const char* address, int backlog) {
    return ListenTcp(error, AF_INET, port, address, backlog);
}

int anetTcp6Server(std::string* error, int port, const char* address, int backlog) {
    return ListenTcp(error, AF_INET6, port, address, backlog);
}

int anetUnixServer(std::string* error, const char* path, mode_t permissions, int backlog) {
    Socket socket(AF_UNIX);
    if (PrepareLocal(error, socket) != kOk) return kFailed;
    const sockaddr_un address = LocalAddress(path);
    const int fd = BindAndListen(error, socket, reinterpret_cast<const sockaddr*>(&address), sizeof address, backlog);
    if (fd >= 0 && permissions != 0) chmod(address.sun_path, permissions);
    return fd;
}

int anetTcpAccept(std::string* error, int listener, std::string* ip, int* port) {
    const auto acceptOne = [listener](sockaddr* address, socklen_t* size) {
        while (true) {
            const int fd = accept4(listener, address, size, SOCK_CLOEXEC);
            if (fd >= 0 || errno != EINTR) return fd;
        }
    };
    const int fd = QueryAddress(acceptOne, ip, port);
    return fd >= 0 ? fd : ReportErrno(error, "accept");
}

int anetUnixAccept(std::string* error, int listener) {
    return anetTcpAccept(error, listener, nullptr, nullptr);
}

int anetPeerToString(int fd, std::string* ip, int* port) {
    return QueryAddress([fd](sockaddr* address, socklen_t* size) { return getpeername(fd, address, size); }, ip, port);
}

int anetSockName(int fd, std::string* ip, int* port) {
    return QueryAddress([fd](sockaddr* address, socklen_t* size) { return getsockname(fd, address, size); }, ip, port);
}

ssize_t anetRead(int fd, char* buffer, std::size_t count) {
    return TransferAll(anetRead_S, fd, buffer, count);
}

ssize_t anetWrite(int fd, const char* data, std::size_t count) {
    return TransferAll(anetWrite_S, fd, data, count);
}

ssize_t anetRead_S(int fd, char* buffer, std::size_t count) {
    return read(fd, buffer, count);
}

ssize_t anetWrite_S(int fd, const char* data, std::size_t count) {
    return write(fd, data, count);
}

}  // namespace net
