#pragma once

#include <string>

namespace game {

class WorldGambleChestModel;

// The gamble chests' records of the run, kept in the main progress record by chest id.
class IWorldGambleChestRepository {
public:
    virtual ~IWorldGambleChestRepository();
    // The record of the id, made (and kept in the main record) when there is none.
    virtual WorldGambleChestModel& Get(const std::string& id) = 0;
    // Forgets every kept chest; a run that is left starts the next one without them.
    virtual void Clear() = 0;
};

}  // namespace game
