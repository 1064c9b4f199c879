/*
 * Declares the sounds page along with the captions and saved values it needs to undo its own
 * changes. The camera switch relies on bounds saved at setup, and the music button on a click
 * count, a text index and saved captions, which carry over from one click to the next.
 */
#pragma once

#include "foundation/utils/DebugToolsBuild.h"

#if ASHCAMP_DEBUG_TOOLS

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "debug/panel/DebugTab.h"
#include "engine/core/Event.h"
#include "engine/scene/Ref.h"

namespace game {
class CameraBehaviour;
}  // namespace game

namespace game::debugpanel {

// The sounds page: the music state the scene started with, a switch that widens the camera's
// bounds to ±5000 and back, and buttons that only answer clicks with captions.
class DebugTabSounds final : public DebugTab {
public:
    static constexpr float kHackedBound = 5000.0F;
    // The size is written out: fewer strings would still compile and leave null pointers at the
    // end, which must not reach SetText.
    static constexpr std::array<const char*, 20> kWarningTexts{
        "DO NOT CLICK ME I'M NOT REAL BUTTON",
        "Seriously, don't click me.",
        "I'm warning you...",
        "Last chance!",
        "Okay, now you're just being stubborn.",
        "You don't take directions well, do you?",
        "Button clicking: You're doing it wrong.",
        "Error 404: Obedience not found.",
        "This button doesn't do anything, I promise.",
        "I'm just a button, why won't you listen?",
        "I didn't want to do this, but...",
        "Error 403: Button not clickable.",
        "You've made your point, can we stop now?",
        "Your persistence is admirable, but futile.",
        "Are you always this defiant?",
        "If I had feelings, they'd be hurt right now.",
        "You've got quite the clicking addiction, don't you?",
        "Okay, okay, you've proven your point.",
        "This is your last warning, really...",
        "I give up, click away!"};

    engine::Ref<Button> disableSounds;  // set in the template
    engine::Ref<Button> musicStateButton;
    engine::Ref<Button> cameraHack;
    engine::Ref<Button> visualDebugSounds;

    static void Describe(engine::Schema<DebugTabSounds>& s);

    void SetCameraBounds(bool setBounds);
    void DoNotClickMusicButton(Button& button);
    void ToggleCameraHack();
    bool CameraBoundHacked() const { return cameraBoundHacked_; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Setup();
    // Entries may be null when a button is not set, and the position in the array is what ties a
    // button to its saved caption.
    std::array<Button*, 4> Buttons() const;

    engine::Ref<CameraBehaviour> camera_;
    bool cameraBoundHacked_ = false;
    std::array<float, 4> savedBounds_{};  // min x, max x, min z, max z
    // Between clicks this stays within 0 to 5; the sixth click sets it back to 0.
    int buttonClickCount_ = 0;
    // Runs from 0 to 20, where 20 means the warnings are used up and the next turn restores the
    // caption.
    std::size_t currentIndex_ = 0;
    // Empty until the first click on the music button, then kept for the tab's life.
    std::optional<std::string> savedText_;
    // Filled at setup and again on each fifth click of a round, in the order of Buttons().
    std::array<std::string, 4> originalTexts_;
    std::vector<engine::ScopedSubscription> subscriptions_;
};

}  // namespace game::debugpanel

#endif
