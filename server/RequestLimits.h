#pragma once

#include <cstddef>

namespace httplib {
class Server;
}

namespace localserver {

// The largest request body any route accepts, as on the real backend.
inline constexpr std::size_t kMaxRequestBodyBytes = 256 * 1024;

// Refuses a body over the limit from its headers, before any of it is read: 413 for a
// declared length over it, 411 for a body without a declared length (chunked).
void LimitRequestBodies(httplib::Server& server, std::size_t maxBytes = kMaxRequestBodyBytes);

}  // namespace localserver
