#pragma once

#include <string>

namespace engine {
class Component;
}  // namespace engine

namespace game {

class IUIManager;

// How long a shop button's message shows.
inline constexpr float kButtonMessageSeconds = 1.0F;

// The localized key in the screen's message dialog at the button, for 1 s; logged when the
// screen has none.
void ShowButtonMessage(IUIManager* uiManager, const engine::Component& button,
                       const std::string& key);
// The same with a text already localized.
void ShowButtonMessageText(IUIManager* uiManager, const engine::Component& button,
                           std::string text);

}  // namespace game
