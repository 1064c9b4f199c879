#pragma once

#include <string>

namespace game {

// An enemy spawn point placed in a map chunk, as the chunk gathers it.
class IEnemySpawnPoint {
public:
    virtual ~IEnemySpawnPoint() = default;
    virtual const std::string& Guid() const = 0;
};

}  // namespace game
