/*
 * Forwards the events of each connector to the transport's free functions and keeps no state of
 * its own. Connects and packets go to shared functions, with a Connection value naming the source.
 */
#include "protocol/Connections.h"

#include "protocol/Transport.h"

using protocol::Connection;

void CRouterConnectorHandler::OnConnect() {
    InterFace_OnConnect(Connection::kRouter);
}

void CRouterConnectorHandler::OnDisconnect(int reason) {
    InterFace_OnDisconnect(reason);
}

void CRouterConnectorHandler::OnProcessPacket(net::kfBnetPacket* packet) {
    InterFace_ProcessPacket(Connection::kRouter, packet);
}

void CHallConnectorHandler::OnConnect() {
    InterFace_OnConnect(Connection::kHall);
}

void CHallConnectorHandler::OnDisconnect(int reason) {
    InterFace_OnDisconnect(reason);
}

void CHallConnectorHandler::OnProcessPacket(net::kfBnetPacket* packet) {
    InterFace_ProcessPacket(Connection::kHall, packet);
}

void CRoomConnectorHandler::OnConnect() {
    InterFace_OnConnect(Connection::kRoom);
}

void CRoomConnectorHandler::OnDisconnect(int reason) {
    // The room's loss has its own entry point; router and hall share the other, which receives the
    // reason but not which of them closed.
    InterFace_OnDisconnect_Room(reason);
}

void CRoomConnectorHandler::OnProcessPacket(net::kfBnetPacket* packet) {
    InterFace_ProcessPacket(Connection::kRoom, packet);
}
