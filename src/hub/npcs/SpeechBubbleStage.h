#pragma once

#include <string>

#include "engine/render/Sprite.h"
#include "engine/schema/References.h"
#include "engine/schema/Schema.h"

namespace game {

// One stage of an NPC's staged speech bubble: its title, its button's text and its icon.
struct SpeechBubbleStage {
    std::string titleText;  // text keys
    std::string buttonText;
    engine::AssetRef<engine::Sprite> icon;

    static void Describe(engine::Schema<SpeechBubbleStage>& s);
};

}  // namespace game
