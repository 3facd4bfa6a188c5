// An accepted HTTP connection from its first byte to its end: parsing, routing, the access check and the upgrade.
#include "fuzz/Fuzz.h"
#include "net/Server.h"
#include "net/ServerState.h"
#include "net/http/HttpConnection.h"
#include "net/http/HttpServer.h"
#include "net/server/FramedClient.h"

namespace {

// The three routes reach a handler, a check that refuses and a WebSocket upgrade. The handler of
// "/a" copies the request and dumps the copy, so whatever was parsed must also survive being
// written out again.
void AddRoutes(net::kfBnetHttpServer& http) {
    http.setHttpCallback("/a", [](net::kfBnetHttpConnection* connection, const net::kfBnetHttpRequest* request) {
        fuzz::Require(request->body.size() <= net::kfBnetHttpConnection::ms_maxBodySize, "the body keeps its limit");
        connection->send(net::kHttpOk, net::kfBnetHttpRequest(*request).dump());
    });
    // The check returns an error for each request, so the handler beside it must not run; if it
    // does, Require aborts.
    http.setHttpCallback(
        "/guarded", [](auto*, auto*) { fuzz::Require(false, "no request gets past its check"); },
        [](const auto&) {
            return net::kfBnetHttpError{net::kHttpForbidden, "no"};
        });
    http.setWsCallback("/ws", [](net::kfBnetWsConnection* connection, net::WsEvent event, const void* data) {
        // The data is read as a std::string for messages alone; other events are ignored.
        if (event == net::WsEvent::kMessage) connection->send(*static_cast<const std::string*>(data));
    });
}

}  // namespace

void fuzz::Run(std::string_view input) {
    net::kfBnetServer server;
    net::server.verbosity = net::kLogSilent;
    // With limits this low, an input of a few hundred bytes can already cross them.
    net::kfBnetHttpConnection::ms_maxHeaderSize = 256;
    net::kfBnetHttpConnection::ms_maxBodySize = 64;
    AddRoutes(*server.GetHttpServer());

    // Without a socket, the answers go nowhere.
    net::Client* client = net::createClientZazuvo(-1);
    net::processInputBufferZazuvo_http(client);
    net::_rbrigth.onConnect(&server, client);
    // A first byte of 3 makes pieces of four bytes, so "GET /a HTTP/1.1" arrives in four.
    for (const std::string_view piece : Stream(input).pieces) {
        client->queryBuffer.Append(piece);
        net::processInputBufferZazuvo(client);
        // Checked after each piece, not just at the end, so bytes of an unfinished request must
        // not stay in this buffer.
        Require(client->queryBuffer.Empty(), "input never piles up");
    }
    // The server is a local and still lives here, so the client goes first.
    net::freeClient(client);
}
