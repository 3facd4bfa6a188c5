// The callbacks that a `kfBnetServer` registers: they give each accepted connection a handler of its kind, own that
// handler, and turn the connection's events into calls of the server object's virtual functions.
#pragma once

#include <string_view>

namespace net {

class kfBnetHandler;
class kfBnetServer;
struct Client;

void handle_net_onconnect(kfBnetServer* owner, Client* client);
int handle_net_packet(kfBnetServer* owner, Client* client, std::string_view data);
void handle_net_disconnect(kfBnetServer* owner, Client* client);

/// The three above pass HTTP and WebSocket clients on to these.
void handle_http_onconnect(kfBnetServer* owner, Client* client);
int handle_http_packet(kfBnetServer* owner, Client* client);
void handle_http_disconnect(kfBnetServer* owner, Client* client);

void shutDown(kfBnetServer* owner);

/// Makes `handler` the one that speaks for the client; it is deleted at the client's disconnect.
void AttachHandler(Client* client, kfBnetHandler* handler);
/// Hands a frame on as a packet. One that no packet can hold is dropped.
int ProcessData(kfBnetServer* owner, kfBnetHandler* handler, std::string_view frame);
/// Restarts the handler's idle time, when one is configured.
void StartIdleTimeOutClient(kfBnetHandler* handler);

}  // namespace net
