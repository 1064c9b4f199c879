/*
 * Lets backend code end a request from any depth by throwing the error answer itself. The
 * exception carries the HTTP status and the code, while the message lives in the runtime_error
 * base and is read through what(). The named makers fix which code goes with which status, so a
 * throw site supplies just the text.
 */
#pragma once

#include <stdexcept>
#include <string>

namespace localserver::backend {

// The status-code pairs the backend answers errors with.
enum class GrpcCode {
    // The values are gRPC's standard status numbers, so they must not be renumbered to close the
    // gaps.
    Canceled = 1,
    Unknown = 2,
    InvalidArgument = 3,
    NotFound = 5,
    AlreadyExists = 6,
    PermissionDenied = 7,
    Internal = 13,
    Unimplemented = 12,
    Unavailable = 14,
    Unauthenticated = 16,
};

// An error answer: the HTTP status and the body {"code", "message"}.
class ApiError : public std::runtime_error {
public:
    ApiError(int httpStatus, GrpcCode code, const std::string& message)
        : std::runtime_error(message), httpStatus_(httpStatus), code_(code) {}

    // The makers return a braced list, which works as long as the constructor is not explicit.
    static ApiError BadInput(const std::string& message) {
        return {400, GrpcCode::InvalidArgument, message};
    }
    static ApiError Unauthenticated(const std::string& message) {
        return {401, GrpcCode::Unauthenticated, message};
    }
    static ApiError Forbidden(const std::string& message) {
        return {403, GrpcCode::PermissionDenied, message};
    }
    static ApiError NotFound(const std::string& message) {
        return {404, GrpcCode::NotFound, message};
    }
    static ApiError Conflict(const std::string& message) {
        return {409, GrpcCode::AlreadyExists, message};
    }

    int HttpStatus() const { return httpStatus_; }
    GrpcCode Code() const { return code_; }

private:
    int httpStatus_;
    GrpcCode code_;
};

}  // namespace localserver::backend
