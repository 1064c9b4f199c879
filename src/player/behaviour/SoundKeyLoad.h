#pragma once

#include <string>

#include "engine/core/Lifetime.h"
#include "engine/tasks/Task.h"

namespace game {

class IAssets;

// Loads the sound event under `key` in the common category and, unless `owner` has gone
// meanwhile, sets `into` to the key, so a sound that has not loaded yet is simply not played.
// A failed load is logged once, naming the sound and `loader`, and leaves `into` unchanged:
// the task itself does not fail.
engine::Task<void> LoadSoundKey(IAssets& assets, std::string key, std::string loader,
                                engine::LifetimeWatch owner, std::string& into);

}  // namespace game
