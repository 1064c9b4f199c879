#pragma once

#include "engine/scene/Ref.h"

namespace game {

class ISpeechBubble;
class IUIManager;
class SpeechBubble;
class WorldSpaceDialog;

// The one bubble an NPC or its encounter shows at a time, held so that a bubble the pool has
// taken back or destroyed is never stopped twice.
class NpcBubble {
public:
    // Keeps `shown` (none when the layer gave none) and gives it the display distance.
    void Keep(ISpeechBubble* shown, float distanceToPlayerToDisplay);
    SpeechBubble* Get() const { return bubble_.Get(); }
    // Stops the kept bubble, if any, and forgets it.
    void Stop();

    // The world-space layer, or none (logged unless told not to) without a UI manager or layer.
    static WorldSpaceDialog* Layer(IUIManager* uiManager, const char* who, bool logMissing = true);

private:
    engine::Ref<SpeechBubble> bubble_;
};

}  // namespace game
