#pragma once

#include <string>

#include "engine/render/Sprite.h"
#include "engine/scene/Ref.h"
#include "engine/schema/References.h"
#include "engine/schema/Schema.h"
#include "hub/npcs/NpcSequenceSpeechBubble.h"

namespace game {

class SpeechBubbleAction;

// An icon, a title and a button that runs the bubble's action.
class NpcSequenceElementSpeechBubbleButton final : public NpcSequenceSpeechBubble {
public:
    std::string titleText;  // text keys, set in the scene
    engine::AssetRef<engine::Sprite> icon;
    std::string buttonText;
    engine::Ref<SpeechBubbleAction> speechBubbleAction;  // a button without one does nothing

    static void Describe(engine::Schema<NpcSequenceElementSpeechBubbleButton>& s);

protected:
    void Show() override;
};

// An icon and a title, opening `showDelay` seconds after the bubble appears.
class NpcSequenceElementSpeechBubbleTextAndIcon final : public NpcSequenceSpeechBubble {
public:
    float showDelay = 0.0F;  // set in the scene
    std::string titleText;
    engine::AssetRef<engine::Sprite> icon;

    static void Describe(engine::Schema<NpcSequenceElementSpeechBubbleTextAndIcon>& s);

protected:
    void Show() override;
};

}  // namespace game
