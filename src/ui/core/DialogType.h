#pragma once

namespace game {

// Only Popup and Fullscreen change behaviour; the others are labels.
enum class DialogType { Unknown = 0, HUD = 1, Popup = 2, Fullscreen = 3, Floating = 4 };

}  // namespace game
