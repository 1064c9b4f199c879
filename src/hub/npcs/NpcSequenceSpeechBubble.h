#pragma once

#include <string>

#include "engine/di/Injectable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "foundation/contracts/objectives/ISpeechBubble.h"
#include "foundation/frame/IUpdatable.h"
#include "hub/npcs/NpcBubble.h"

namespace game {

class IBuildingVisibilityService;
class ILocalizationService;
class IUIManager;
class NpcSequenceElement;
class SpeechBubble;
class WorldSpaceDialog;

// The bubble over the NPC of a sequence element: shown while the element is in progress and
// its NPC idles at the stand point, hidden otherwise, and hidden while the NPC is inside a
// building the player is not in.
class NpcSequenceSpeechBubble : public engine::Component,
                                public IUpdatable,
                                public engine::IInjectable {
public:
    static constexpr float SPEECH_BUBBLE_OFFSET_Y = 1.2F;

    float distanceToPlayerToDisplay = 0.0F;  // set in the scene

    static void Describe(engine::Schema<NpcSequenceSpeechBubble>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(IBuildingVisibilityService& buildingVisibility,
                   ILocalizationService& localization, IUIManager& uiManager);

    void Setup(NpcSequenceElement& element);
    NpcSequenceElement* SequenceElement() const;
    SpeechBubble* ShownBubble() const { return speechBubble_.Get(); }

    void Tick() override;

protected:
    virtual void Show() = 0;

    // The world-space layer and the NPC the bubble follows, or none (logged) without them.
    WorldSpaceDialog* Layer() const;
    engine::Transform* Follow() const;
    std::string Localized(const std::string& key) const;
    // Keeps what the layer gave, at the display distance, raised over the NPC.
    void Keep(ISpeechBubble* shown);
    // Takes the shown bubble's object off at once and forgets it.
    void DropShown();

private:
    bool Blocked() const;

    IBuildingVisibilityService* buildingVisibility_ = nullptr;
    ILocalizationService* localization_ = nullptr;
    IUIManager* uiManager_ = nullptr;
    engine::Ref<NpcSequenceElement> sequenceElement_;
    NpcBubble speechBubble_;
};

}  // namespace game
