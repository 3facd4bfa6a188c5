// The guest login that the client sends from a device that the stand-in has not seen, for tests and benchmarks that
// fill a stand-in with accounts without a client.
#pragma once

#include <string>

#include "standin/Message.h"

namespace support {

inline std::string GuestLoginFrame(const std::string& device) {
    return standin::Message(standin::Request::kGuestLogin)
        .Byte(1)
        .Text(device)
        .Text("")
        .Int(1)
        .Int(1)
        .Int(4)
        .Int(1)
        .Frame();
}

}  // namespace support
