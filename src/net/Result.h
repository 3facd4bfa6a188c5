// What the network library's operations return when they have nothing else to say.
#pragma once

namespace net {

inline constexpr int kOk = 0;
inline constexpr int kFailed = -1;

}  // namespace net
