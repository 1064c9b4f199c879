#pragma once

#include <cstdint>
#include <functional>

#include "engine/format/TimeSpan.h"

namespace game {

// What the cloud conflict dialog shows and what each of its two choices runs.
struct CloudConflictPopupData {
    engine::TimeSpan localPlayTime;
    engine::TimeSpan cloudPlayTime;
    std::function<void()> onLocalClick;
    std::function<void()> onCloudClick;

    // The play times are whole seconds.
    static CloudConflictPopupData FromSeconds(std::int64_t localSeconds, std::int64_t cloudSeconds,
                                              std::function<void()> onLocal,
                                              std::function<void()> onCloud) {
        return {engine::TimeSpan::FromSeconds(static_cast<double>(localSeconds)),
                engine::TimeSpan::FromSeconds(static_cast<double>(cloudSeconds)),
                std::move(onLocal), std::move(onCloud)};
    }
};

}  // namespace game
