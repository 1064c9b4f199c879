#include "persistence/backend/KitError.h"

#include "engine/tasks/Cancellation.h"
#include "persistence/backend/SecretScrubber.h"

namespace game::gamekit {

KitError::KitError(KitErrorKind kind, std::string message, int statusCode, int grpcStatusCode)
    : kind_(kind),
      message_(ScrubSecrets(message)),
      statusCode_(statusCode),
      grpcStatusCode_(grpcStatusCode) {}

KitError KitError::Api(int statusCode, int grpcStatusCode, std::string message) {
    return {KitErrorKind::Api, std::move(message), statusCode, grpcStatusCode};
}

KitError KitError::Transport(std::string message) {
    return {KitErrorKind::Transport, std::move(message), 0, -1};
}

KitError KitError::Data(std::string message) {
    return {KitErrorKind::Data, std::move(message), 0, -1};
}

KitError KitError::Failure(std::string message) {
    return {KitErrorKind::Failure, std::move(message), 0, -1};
}

KitError KitError::Cancelled(std::string message) {
    return {KitErrorKind::Cancelled, std::move(message), 0, -1};
}

KitError KitError::FromCurrentException() {
    try {
        throw;
    } catch (const KitException& error) {
        return error.Error();
    } catch (const engine::OperationCanceledError& error) {
        return Cancelled(error.what());
    } catch (const std::exception& error) {
        return Failure(error.what());
    } catch (...) {
        return Failure("unknown error");
    }
}

std::string KitError::FullDescription() const {
    switch (kind_) {
        case KitErrorKind::Api:
            return "ApiError (HTTP " + std::to_string(statusCode_) +
                   (grpcStatusCode_ >= 0 ? ", code " + std::to_string(grpcStatusCode_) : "") +
                   "): " + message_;
        case KitErrorKind::Transport:
            return "TransportError: " + message_;
        case KitErrorKind::Data:
            return "DataError: " + message_;
        case KitErrorKind::Cancelled:
            return "Cancelled: " + message_;
        case KitErrorKind::Failure:
            break;
    }
    return "Error: " + message_;
}

}  // namespace game::gamekit
