/*
 * Turns a sign-in result into its enumerator's name.
 */
#include "persistence/legacy/CloudSaveResult.h"

namespace game {

const char* ToString(CloudSaveResult result) {
    switch (result) {
        case CloudSaveResult::Success:
            return "Success";
        case CloudSaveResult::PlayfabFailure:
            return "PlayfabFailure";
        case CloudSaveResult::NativeFailure:
            return "NativeFailure";
        case CloudSaveResult::RefusedLogin:
            return "RefusedLogin";
        case CloudSaveResult::NetworkUnreachable:
            return "NetworkUnreachable";
    }
    // Reached only by a value outside the enumerators, such as 7 cast to the type. With no default
    // case, compilers can warn when a new enumerator lacks a name.
    return "Unknown";
}

}  // namespace game
