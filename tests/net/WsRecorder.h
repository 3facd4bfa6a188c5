// A WebSocket parser that writes down, in order, everything that it reports and sends.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "net/StringUtil.h"
#include "net/http/WsParser.h"

struct WsRecorder : net::kfBnetWsParser {
    void handleWsPacket(net::WsEvent event, const void* data) override {
        constexpr const char* kNames[] = {"open", "close", "message ", "pong ", "error"};
        const bool hasPayload = event == net::WsEvent::kMessage || event == net::WsEvent::kPong;
        const std::string payload = hasPayload ? *static_cast<const std::string*>(data) : "";
        longestMessage = std::max(longestMessage, payload.size());
        events.push_back(kNames[static_cast<int>(event)] + payload);
    }

    void shutDown(int milliseconds) override { events.push_back("shut down in " + std::to_string(milliseconds)); }

    int SendWebSocketData(const char* data, std::size_t length) override {
        events.push_back("sent " + net::StringUtil::hex(data, length));
        return 0;
    }

    std::vector<std::string> events;
    std::size_t longestMessage = 0;
};
