#pragma once

namespace game {

// The gamble chests of the world kept between visits.
class IWorldGambleChestRepository {
public:
    virtual ~IWorldGambleChestRepository() = default;
    // Forgets every kept chest; a run that is left starts the next one without them.
    virtual void Clear() = 0;
};

}  // namespace game
