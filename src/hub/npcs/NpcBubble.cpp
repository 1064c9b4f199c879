/*
 * Holds one speech bubble through a reference that can go empty, and looks up the layer that makes
 * bubbles. Callers get the layer, ask it for a bubble and pass the result to Keep.
 */
#include "hub/npcs/NpcBubble.h"

#include <string>

#include "engine/core/Log.h"
#include "foundation/contracts/ui/IUIManager.h"
#include "objectives/popups/SpeechBubble.h"
#include "ui/world/WorldSpaceDialog.h"

namespace game {

void NpcBubble::Keep(ISpeechBubble* shown, float distanceToPlayerToDisplay) {
    auto* bubble = dynamic_cast<SpeechBubble*>(shown);
    // A previous bubble is replaced without being stopped, so call Stop first if it should go.
    // Null, or a bubble of another kind, leaves none kept.
    bubble_ = bubble;
    if (bubble != nullptr) {
        bubble->SetDistanceToPlayerToDisplay(distanceToPlayerToDisplay);
    }
}

void NpcBubble::Stop() {
    if (SpeechBubble* bubble = bubble_.Get()) {
        bubble->Stop();
    }
    bubble_ = nullptr;
}

WorldSpaceDialog* NpcBubble::Layer(IUIManager* uiManager, const char* who, bool logMissing) {
    WorldSpaceDialog* layer =
        uiManager != nullptr ? uiManager->GetDialog<WorldSpaceDialog>() : nullptr;
    if (layer == nullptr && logMissing) {
        engine::log::Error(std::string(who) + " has no world-space layer; it shows no bubble");
    }
    return layer;
}

}  // namespace game
