// Start-up, shutdown and the periodic housekeeping of the `server` record. `kfBnetServer` drives these.
#pragma once

#include <cstdint>
#include <vector>

#include "net/EventLoop.h"
#include "net/ServerState.h"

namespace net {

/// Puts the configuration back to its defaults. A running event loop stays.
void InitServerConfig();
void InitServerDataPtr(kfBnetServer* owner);
void InitServerPacketCallBack(ServerCallbacks::OnData callback);
void InitServerOnConnectCallBack(ServerCallbacks::OnClient callback);
void InitServerDisConnectCallBack(ServerCallbacks::OnClient callback);
void InitServerOnShutDownCallBack(ServerCallbacks::OnShutDown callback);

/// `InitServer`, unless the event loop exists; as a daemon when so configured.
int InitTCPServer();
/// Prepares the process, creates the event loop and opens the listeners. A failure leaves none of them behind.
int InitServer();
void ExitServer();
void prepareForShutdown();

/// Each opens its configured addresses, or else every address of both families, and adds the sockets to `sockets`.
int listenToPort(int port, std::vector<int>& sockets);
int listenToPortHttp(int port, std::vector<int>& sockets);
void closeListeningSockets(bool unlinkUnixSocket);

/// Up to `passes` passes over the given kinds of event, ending after one that found nothing. Returns the events
/// handled.
int ProcessEventsWithoutWaiting(int passes, int kinds);

/// The time event that does all periodic work; its data is the `kfBnetServer`.
int dwtimerCron(aeEventLoop* loop, std::int64_t id, void* owner);
int serverCron();
/// Looks after a share of the clients, so that each has its turn about once a second.
void clientsCron();
/// Gives back the free space of a query buffer that is far larger than its use.
void clientsCronResizeQueryBuffer(Client* client);
int reGetServerHZ();
/// -1 without an event loop.
std::int64_t reCreateTimeEvent(std::int64_t milliseconds, TimeHandler handler, void* data, TimeFinaliser finaliser);

void updateCachedTime();
std::int64_t ustime();
std::int64_t mstime();

}  // namespace net
