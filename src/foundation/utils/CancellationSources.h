#pragma once

#include <optional>

#include "engine/tasks/Cancellation.h"

// Renewing and dropping cancellation sources that may be absent.
namespace game::Extensions {

// Cancels and disposes the source when there is one; a fresh source.
engine::CancellationTokenSource Recreate(std::optional<engine::CancellationTokenSource>& source);
// Cancels and disposes the source when there is one; no source, for the caller to store back.
std::optional<engine::CancellationTokenSource> FullClean(
    std::optional<engine::CancellationTokenSource>& source);

}  // namespace game::Extensions
