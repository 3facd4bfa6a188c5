// What the two updaters share: the limits under which they fetch a large file.
#pragma once

#include <chrono>
#include <string>

#include "engine/http/HttpClient.h"

namespace engine {

inline HttpRequest largeDownload(const std::string& url) {
    return {.url = url, .timeout = std::chrono::minutes(15), .maxResponseSize = 256 << 20};
}

}  // namespace engine
