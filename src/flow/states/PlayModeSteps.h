#pragma once

namespace game {

class ISounds;
class IUIManager;

// Volumes from the settings, then the music controller started on its exploring track.
void StartExploreMusic(ISounds& sounds);
// A paused run hides its HUD: the gameplay dialog, then the run's own; resuming shows both.
void ToggleRunDialogs(IUIManager& uiManager, bool paused);

}  // namespace game
