#pragma once

namespace game {

class IGameStateMachine;
class ISounds;
class IUIManager;

// Volumes from the settings, then the music controller started on its exploring track.
void StartExploreMusic(ISounds& sounds);
// "CampHub", then free play there: where a run that could not start sends the player.
void ReturnToCamp(IGameStateMachine& machine);
// A paused run hides its HUD: the gameplay dialog, then the run's own; resuming shows both.
void ToggleRunDialogs(IUIManager& uiManager, bool paused);

}  // namespace game
