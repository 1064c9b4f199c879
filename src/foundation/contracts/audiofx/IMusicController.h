#pragma once

#include "engine/math/Vector3.h"

namespace game {

// The game's music as the layers below the audio reach it: the play states, revives, the
// defeat dialogs, the shop and the mix owners (muffle, mute, duck). Each of the three mix
// effects has one owner at a time; a request or release from anyone else does nothing.
class IMusicController {
public:
    virtual ~IMusicController() = default;
    // Binds to the current scene's player and dialogs; a play state calls it on entry.
    virtual void Init() = 0;
    virtual void ForceMusicStateExplore() = 0;
    // The stinger and the pitch drop; a second call while the drop runs only marks the defeat.
    virtual void HandleDefeat() = 0;
    // The pitch comes back; in the hub the explore theme too.
    virtual void HandlePlayerRevive(bool inExpedition) = 0;
    virtual void HandleEnemyAmbush() = 0;
    virtual void HandleTruckHitGates() = 0;
    virtual void HandleExpeditionResultsLeaveClick() = 0;
    // A cinematic's own mute and muffle requests over its fade times.
    virtual void HandleCinematicStart(bool requestMute, bool requestMuffle, float fadeInDuration,
                                      float fadeOutDuration) = 0;
    virtual void HandleCinematicEnd(bool requestMute, bool requestMuffle, float fadeInDuration,
                                    float fadeOutDuration) = 0;
    virtual void HandleEnterNest() = 0;
    virtual void HandleExitNest() = 0;
    // An objective's camera focus: true when it starts, false when it ends.
    virtual void CameraFocusMode(bool focusState) = 0;
    virtual void Muffle(float frequency, const void* requester) = 0;
    virtual void UnMuffle(const void* requester) = 0;
    virtual void Mute(const void* requester) = 0;
    virtual void UnMute(const void* requester) = 0;
    virtual void Duck(float volumeDb, const void* requester) = 0;
    virtual void UnDuck(const void* requester) = 0;
    // Neutral mix at once, every owner cleared.
    virtual void EnsureUnMuffledState() = 0;
    // The music 20 dB lower within 5 units of the object, unchanged beyond 10.
    virtual void UpdateMusicVolumeByDistance(const engine::Vector3& player,
                                             const engine::Vector3& object) = 0;
    virtual void ResetMusicVolumeExternal() = 0;
};

}  // namespace game
