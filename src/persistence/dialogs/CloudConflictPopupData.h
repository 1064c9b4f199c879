#pragma once

#include <functional>

#include "engine/format/TimeSpan.h"

namespace game {

// What the cloud conflict dialog shows and what each of its two choices runs.
struct CloudConflictPopupData {
    engine::TimeSpan localPlayTime;
    engine::TimeSpan cloudPlayTime;
    std::function<void()> onLocalClick;
    std::function<void()> onCloudClick;
};

}  // namespace game
