#pragma once

namespace game {

// Enters the states that pick the play mode, for services below the flow that owns them: the
// decision for the scene just loaded, and the level choice from the saved progress.
class IGameModeEntry {
public:
    virtual ~IGameModeEntry() = default;
    virtual void EnterDecideGameModeState() = 0;
    virtual void EnterLoadLevelState() = 0;
};

}  // namespace game
