#pragma once

#include <optional>
#include <type_traits>
#include <utility>

#include "persistence/backend/KitError.h"

namespace game::gamekit {

// The result of every kit operation: a failure carries its error instead of throwing.
// Response<> has no value; Response<T> has a payload, T's default when it failed.
template <typename T = void>
class Response {
public:
    explicit Response(T payload) : payload_(std::move(payload)) {}
    explicit Response(KitError exception) : payload_(), exception_(std::move(exception)) {}

    const std::optional<KitError>& Exception() const { return exception_; }
    bool Failed() const { return exception_.has_value(); }
    const T& Payload() const { return payload_; }
    T& Payload() { return payload_; }

private:
    T payload_;
    std::optional<KitError> exception_;
};

template <>
class Response<void> {
public:
    Response() = default;
    explicit Response(KitError exception) : exception_(std::move(exception)) {}

    const std::optional<KitError>& Exception() const { return exception_; }
    bool Failed() const { return exception_.has_value(); }

private:
    std::optional<KitError> exception_;
};

}  // namespace game::gamekit
