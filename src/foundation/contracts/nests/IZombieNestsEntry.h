#pragma once

namespace game {

// The way into the zombie nests for the features below them.
class IZombieNestsEntry {
public:
    virtual ~IZombieNestsEntry() = default;
    virtual bool IsPlayedAtLeastOnce() = 0;
    // Opens the nests map without waiting for it.
    virtual void OpenZombieNestsMap() = 0;
};

}  // namespace game
