#pragma once

#include <string>

namespace game {

// Marks an NPC saved as its rescue does (the debug tools' shortcut past the encounter).
class INpcSaving {
public:
    virtual ~INpcSaving() = default;
    // A GUID saved already changes nothing.
    virtual void SaveNpc(const std::string& npcGuid) = 0;
};

}  // namespace game
