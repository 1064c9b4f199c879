#pragma once

namespace game {

// The looks of a speech bubble.
enum class SpeechBubbleType {
    Text = 0,
    KillZombies = 1,
    Icon = 2,
    TextAndIcon = 3,
    TextIconButton = 4,  // no setup sets it; it plays the text-and-icon clips
    NoAnimationText = 5,
};

}  // namespace game
