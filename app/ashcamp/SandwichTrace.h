#pragma once

#include <string>

namespace game {
class IUIManager;
}  // namespace game

namespace ashcamp {

// The sandwich ladder while its dialog is open, one line each time it comes to rest somewhere
// new: its theme, the current step, the ladder's place, and whether the reward dialog covers it:
//   shop: sandwich ladder Sandwich_ExpeditionGoldKey on step 2 of 14 at 0, reward shown
//   shop: sandwich ladder Sandwich_ExpeditionGoldKey on step 2 of 14 at 220
// and its dialog closing:
//   shop: sandwich ladder closed
class SandwichTrace {
public:
    void AfterFrame(const game::IUIManager& ui);

private:
    std::string line_;
};

}  // namespace ashcamp
