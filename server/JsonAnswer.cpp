/*
 * Serialises the body without indentation and sets it with the status and content type.
 */
#include "server/JsonAnswer.h"

#include <httplib.h>

namespace localserver {

void Answer(httplib::Response& response, int status, const nlohmann::json& body) {
    response.status = status;
    response.set_content(body.dump(), "application/json");
}

}  // namespace localserver
