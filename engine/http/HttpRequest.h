#pragma once

#include <chrono>
#include <string>
#include <utility>
#include <vector>

#include "engine/http/HttpHeaders.h"

namespace engine {

enum class HttpMethod { Get, Post };

// One request. The URL is "http(s)://host[:port][/path][?query]"; `query` pairs are
// URL-escaped and appended to any query the URL already has. Plain http is allowed only
// to loopback hosts. Redirects are not followed.
struct HttpRequest {
    HttpMethod method = HttpMethod::Get;
    std::string url;
    HttpHeaders headers;
    std::vector<std::pair<std::string, std::string>> query;
    std::string body;
    std::string contentType = "application/json";  // sent with a POST body
    // Bounds the whole transfer: connecting, sending and receiving.
    std::chrono::milliseconds timeout{30000};
};

}  // namespace engine
