#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/schema/JsonInterop.h"
#include "engine/tasks/Task.h"
#include "persistence/backend/Response.h"

namespace game::gamekit {

// Calls server-side remote procedures by name under the kit's retry policy. A payload is any
// record with a to_json; an answer is read into T through its from_json. A cancellation of
// the kit token is thrown, every other failure is in the response.
class IRpcHandler {
public:
    // Reads the answer's payload text; throws when it does not read.
    using AnswerReader = std::function<void(const std::string&)>;

    virtual ~IRpcHandler() = default;

    // The answer is not read.
    virtual engine::Task<Response<>> SendRequest(std::string endpoint,
                                                 std::optional<nlohmann::json> payload) = 0;
    virtual engine::Task<Response<>> SendReadingRequest(std::string endpoint,
                                                        std::optional<nlohmann::json> payload,
                                                        AnswerReader read) = 0;

    template <typename T>
    engine::Task<Response<T>> SendRequest(std::string endpoint) {
        return Read<T>(std::move(endpoint), std::nullopt);
    }
    template <typename T, typename P>
    engine::Task<Response<T>> SendRequest(std::string endpoint, const P& payload) {
        return Read<T>(std::move(endpoint), nlohmann::json(payload));
    }

private:
    template <typename T>
    engine::Task<Response<T>> Read(std::string endpoint, std::optional<nlohmann::json> payload) {
        auto value = std::make_shared<T>();
        // A named reader: a temporary handed to the awaited coroutine was freed too early.
        const AnswerReader read = [value](const std::string& text) {
            *value = engine::ParseBoundedJsonOrThrow(text).get<T>();
        };
        const Response<> sent =
            co_await SendReadingRequest(std::move(endpoint), std::move(payload), read);
        if (sent.Failed()) {
            co_return Response<T>(*sent.Exception());
        }
        co_return Response<T>(std::move(*value));
    }
};

}  // namespace game::gamekit
