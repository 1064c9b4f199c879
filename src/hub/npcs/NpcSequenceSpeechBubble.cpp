/*
 * Keeps a bubble over the NPC while its step idles and takes it away otherwise. The step hands
 * itself over in Setup; until then Tick does nothing. Tick compares the step's state with the
 * bubble held, and when one is due but absent it calls Show, where a derived class builds it with
 * Layer, Follow and Localized and passes it to Keep.
 */
#include "hub/npcs/NpcSequenceSpeechBubble.h"

#include "engine/di/Instantiator.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "foundation/contracts/config/ILocalizationService.h"
#include "hub/npcs/Npc.h"
#include "hub/npcs/NpcSequenceElement.h"
#include "objectives/popups/SpeechBubble.h"
#include "ui/world/WorldSpaceDialog.h"
#include "world/IBuildingVisibilityService.h"

namespace game {

void NpcSequenceSpeechBubble::Describe(engine::Schema<NpcSequenceSpeechBubble>& s) {
    s.Field("distanceToPlayerToDisplay", &NpcSequenceSpeechBubble::distanceToPlayerToDisplay);
}

void NpcSequenceSpeechBubble::InjectFrom(engine::IInstantiator& instantiator) {
    instantiator.InjectMethod(*this, &NpcSequenceSpeechBubble::Construct);
}

void NpcSequenceSpeechBubble::Construct(IBuildingVisibilityService& buildingVisibility,
                                        ILocalizationService& localization, IUIManager& uiManager) {
    buildingVisibility_ = &buildingVisibility;
    localization_ = &localization;
    uiManager_ = &uiManager;
}

void NpcSequenceSpeechBubble::Setup(NpcSequenceElement& element) {
    sequenceElement_ = &element;
}

NpcSequenceElement* NpcSequenceSpeechBubble::SequenceElement() const {
    return sequenceElement_.Get();
}

void NpcSequenceSpeechBubble::Tick() {
    const NpcSequenceElement* element = sequenceElement_.Get();
    if (element == nullptr) {
        return;
    }
    if (element->IsInProgress() && element->CurrentState() == NpcSequenceState::Idle &&
        !Blocked()) {
        // Asked again each frame while no bubble is held, so a Show that could not display one is
        // retried.
        if (speechBubble_.Get() == nullptr) {
            Show();
        }
        return;
    }
    speechBubble_.Stop();
}

// Holds the bubble back while the NPC is inside a building and the player is not. Without the
// service or an NPC nothing is blocked.
bool NpcSequenceSpeechBubble::Blocked() const {
    const engine::Transform* npc = Follow();
    return buildingVisibility_ != nullptr && npc != nullptr &&
           buildingVisibility_->IsInBuilding(*npc) && !buildingVisibility_->IsPlayerInBuilding();
}

WorldSpaceDialog* NpcSequenceSpeechBubble::Layer() const {
    return NpcBubble::Layer(uiManager_, "NpcSequenceSpeechBubble");
}

engine::Transform* NpcSequenceSpeechBubble::Follow() const {
    const NpcSequenceElement* element = sequenceElement_.Get();
    Npc* npc = element != nullptr ? element->GetNpc() : nullptr;
    return npc != nullptr ? npc->transform() : nullptr;
}

// Without the service the key itself serves as the text.
std::string NpcSequenceSpeechBubble::Localized(const std::string& key) const {
    return localization_ != nullptr ? localization_->GetLocalizedString(key) : key;
}

void NpcSequenceSpeechBubble::Keep(ISpeechBubble* shown) {
    speechBubble_.Keep(shown, distanceToPlayerToDisplay);
    // Read back from the holder, since it may hold no bubble after Keep; the offset then has
    // nothing to apply to.
    if (SpeechBubble* bubble = speechBubble_.Get()) {
        bubble->SetOffset(engine::Vector3::up * SPEECH_BUBBLE_OFFSET_Y);
    }
}

// Deactivates the bubble at once and empties the holder, so that a new one can be shown within the
// same call.
void NpcSequenceSpeechBubble::DropShown() {
    if (SpeechBubble* bubble = speechBubble_.Get()) {
        bubble->gameObject()->SetActive(false);
    }
    speechBubble_ = {};
}

}  // namespace game
