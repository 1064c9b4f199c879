/*
 * Ends a cancellation source that may be absent and returns its replacement, a fresh source or
 * none. Both functions share one helper for the ending.
 */
#include "foundation/utils/CancellationSources.h"

namespace game::Extensions {
namespace {

void CancelAndDispose(std::optional<engine::CancellationTokenSource>& source) {
    if (source) {
        // Cancel comes first, so the cancellation goes out before the source is disposed.
        source->Cancel();
        source->Dispose();
    }
}

}  // namespace

engine::CancellationTokenSource Recreate(std::optional<engine::CancellationTokenSource>& source) {
    CancelAndDispose(source);
    // The argument is not reset here: it holds the disposed source until the caller stores the
    // result.
    return engine::CancellationTokenSource();
}

std::optional<engine::CancellationTokenSource> FullClean(
    std::optional<engine::CancellationTokenSource>& source) {
    CancelAndDispose(source);
    return std::nullopt;
}

}  // namespace game::Extensions
