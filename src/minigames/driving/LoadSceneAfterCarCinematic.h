#pragma once

#include "engine/schema/Schema.h"
#include "minigames/driving/CarCinematicCompanion.h"

namespace game {

class IGameModeEntry;
class IGameStateMachine;

// Loads the scene `sceneIndex` names behind the curtain and lets its map type pick the play.
// An index no scene has is logged and the saved progress picks the scene instead.
class LoadSceneAfterCarCinematic : public CarCinematicCompanion {
public:
    int sceneIndex = 0;

    static void Describe(engine::Schema<LoadSceneAfterCarCinematic>& s);

    void InjectFrom(engine::IInstantiator& from) override;
    void Construct(IGameStateMachine& stateMachine, IGameModeEntry& gameModeEntry);

protected:
    void OnCinematicCompleted() override;

private:
    IGameStateMachine* stateMachine_ = nullptr;
    IGameModeEntry* gameModeEntry_ = nullptr;
};

}  // namespace game
