#pragma once

#include <nlohmann/json.hpp>

namespace httplib {
struct Response;
}

namespace localserver {

// Every route answers JSON bodies.
void Answer(httplib::Response& response, int status, const nlohmann::json& body);

}  // namespace localserver
