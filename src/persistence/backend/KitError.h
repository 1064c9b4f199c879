#pragma once

#include <exception>
#include <string>

namespace game::gamekit {

enum class KitErrorKind {
    Api,        // the server answered with an error status
    Transport,  // no answer: unreachable, timed out, refused by the transport
    Data,       // an answer or stored value that does not read as expected
    Cancelled,  // the kit token was cancelled
    Failure,    // any other failure the kit or a platform reports
};

// The error object of a failed kit operation. Texts are scrubbed of credentials when the
// error is made, so any of them may be logged.
class KitError {
public:
    static KitError Api(int statusCode, int grpcStatusCode, std::string message);
    static KitError Transport(std::string message);
    static KitError Data(std::string message);
    static KitError Failure(std::string message);
    static KitError Cancelled(std::string message);
    // The error held by the exception being handled (inside a catch block).
    static KitError FromCurrentException();

    KitErrorKind Kind() const { return kind_; }
    const std::string& Message() const { return message_; }
    // The HTTP status of a server answer; 0 when no answer came.
    int StatusCode() const { return statusCode_; }
    // The error code in the server's body; -1 when it gave none.
    int GrpcStatusCode() const { return grpcStatusCode_; }
    // Kind, status and message in one line, for logs.
    std::string FullDescription() const;

private:
    KitError(KitErrorKind kind, std::string message, int statusCode, int grpcStatusCode);

    KitErrorKind kind_;
    std::string message_;
    int statusCode_;
    int grpcStatusCode_;
};

// How the backend client reports a failed call to the kit.
class KitException : public std::exception {
public:
    explicit KitException(KitError error) : error_(std::move(error)) {}
    const KitError& Error() const { return error_; }
    const char* what() const noexcept override { return error_.Message().c_str(); }

private:
    KitError error_;
};

}  // namespace game::gamekit
