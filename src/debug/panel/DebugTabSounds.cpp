/*
 * Drives the sounds page: a caption with the music state, a switch for the camera bounds, and a
 * joke sequence of captions on the music button. Awake waits for the scene, then Setup records the
 * camera's bounds and the buttons' captions, which later clicks restore. The camera switch and the
 * music button work independently but share the captions, since the joke briefly takes over the
 * whole row of buttons.
 */
#include "debug/panel/DebugTabSounds.h"

#if ASHCAMP_DEBUG_TOOLS

#include "audiofx/audio/DynamicMusicSystem.h"
#include "audiofx/audio/MusicController.h"
#include "audiofx/camera/CameraBehaviour.h"
#include "engine/math/Color.h"
#include "engine/schema/Schema.h"
#include "engine/ui/Image.h"
#include "foundation/contracts/audiofx/ICameraBehaviour.h"
#include "foundation/contracts/audiofx/ISounds.h"
#include "foundation/scenes/Scene.h"

namespace game::debugpanel {

namespace {

// Indexed in the order of Buttons(), so music shows PLEASE and the camera NO; a change of order
// there moves the words.
constexpr std::array<const char*, 4> kDefiance{"NO", "GOD", "PLEASE", "NO"};

}  // namespace

void DebugTabSounds::Describe(engine::Schema<DebugTabSounds>& s) {
    s.Base<DebugTab>();
    s.Field("disableSounds", &DebugTabSounds::disableSounds);
    s.Field("musicStateButton", &DebugTabSounds::musicStateButton);
    s.Field("cameraHack", &DebugTabSounds::cameraHack);
    s.Field("visualDebugSounds", &DebugTabSounds::visualDebugSounds);
}

void DebugTabSounds::Awake() {
    DebugTab::Awake();
    // Holds a Ref because the tab may be destroyed before the scene reports ready.
    const engine::Ref<DebugTabSounds> self(this);
    Scene::Ready([self] {
        if (DebugTabSounds* tab = self.Get()) {
            tab->Setup();
        }
    });
}

void DebugTabSounds::OnDestroy() {
    subscriptions_.clear();
    DebugTab::OnDestroy();
}

// The order the caption sequence names them in: disable, visual, music state, camera.
std::array<Button*, 4> DebugTabSounds::Buttons() const {
    return {disableSounds.Get(), visualDebugSounds.Get(), musicStateButton.Get(), cameraHack.Get()};
}

void DebugTabSounds::Setup() {
    auto* camera = dynamic_cast<CameraBehaviour*>(ICameraBehaviour::Instance());
    camera_ = engine::Ref<CameraBehaviour>(camera);
    if (camera != nullptr) {
        // Same order as the arguments of SetBounds, so the values can be passed back unchanged.
        savedBounds_ = {camera->minX, camera->maxX, camera->minZ, camera->maxZ};
    }
    if (Button* music = musicStateButton.Get()) {
        std::string state;
        ISounds* sounds = GetSounds();
        auto* controller =
            sounds != nullptr ? dynamic_cast<MusicController*>(sounds->MusicController()) : nullptr;
        const DynamicMusicSystem* system =
            controller != nullptr ? controller->MusicSystem.Get() : nullptr;
        // Each link of the chain may be missing; the caption then ends without a state name. The
        // name is read once, so later music changes don't show.
        if (system != nullptr && system->CurrentState() != nullptr) {
            state = system->CurrentState()->name;
        }
        music->SetText("Current music state is " + state);
        subscriptions_.emplace_back(music->OnClick,
                                    [this, music] { DoNotClickMusicButton(*music); });
    }
    if (Button* hack = cameraHack.Get()) {
        hack->SetText("TEMP SET CAMERA BOUNDS TO 5K");
        subscriptions_.emplace_back(hack->OnClick, [this] { ToggleCameraHack(); });
    }
    // Done after the captions above are set, so the stored texts include them. Missing buttons
    // store an empty string to keep the indexes aligned.
    const std::array<Button*, 4> buttons = Buttons();
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        originalTexts_[i] = buttons[i] != nullptr ? buttons[i]->GetText() : std::string();
    }
}

void DebugTabSounds::ToggleCameraHack() {
    // Flipped before use: the first click makes it true and widens the bounds, the second makes it
    // false and restores them.
    cameraBoundHacked_ = !cameraBoundHacked_;
    if (Button* hack = cameraHack.Get()) {
        hack->SetText(std::string("CAMERA BOUNDS SET to: ") +
                      (cameraBoundHacked_ ? "5K " : "VALUES IN SCENE"));
        ShowSwitch(hack, cameraBoundHacked_);
    }
    SetCameraBounds(cameraBoundHacked_);
}

void DebugTabSounds::SetCameraBounds(bool setBounds) {
    // Yields null if no camera was found in Setup, so the zeros in savedBounds_ are not applied.
    CameraBehaviour* camera = camera_.Get();
    if (camera == nullptr) {
        return;
    }
    if (setBounds) {
        camera->SetBounds(-kHackedBound, kHackedBound, -kHackedBound, kHackedBound);
    } else {
        camera->SetBounds(savedBounds_[0], savedBounds_[1], savedBounds_[2], savedBounds_[3]);
    }
}

void DebugTabSounds::DoNotClickMusicButton(Button& button) {
    // The count before this click, so the first click sees 0. Clicks 0 to 3 show warnings, 4 shows
    // the words on the whole row, and 5 puts the captions back and starts over.
    const int clicks = buttonClickCount_++;
    const std::array<Button*, 4> buttons = Buttons();
    if (clicks == 5) {
        for (std::size_t i = 0; i < buttons.size(); ++i) {
            if (buttons[i] != nullptr) {
                buttons[i]->SetText(originalTexts_[i]);
            }
        }
        buttonClickCount_ = 0;
        return;
    }
    if (clicks == 4) {
        for (std::size_t i = 0; i < buttons.size(); ++i) {
            if (buttons[i] != nullptr) {
                // Captions are read again here because the camera switch and the warnings have
                // changed them since Setup. The music button therefore returns to its last
                // warning.
                originalTexts_[i] = buttons[i]->GetText();
                buttons[i]->SetText(kDefiance[i]);
            }
        }
        return;
    }
    // Taken on the first click, before a warning replaces the caption with the music state.
    if (!savedText_) {
        savedText_ = button.GetText();
    }
    // The index survives the restart of the count: the first round shows texts 0 to 3, the next 4
    // to 7. After five rounds, 30 clicks, the 20 texts are used up, and click 31 restores the
    // first caption.
    if (currentIndex_ < kWarningTexts.size()) {
        button.SetText(kWarningTexts[currentIndex_++]);
    } else {
        button.SetText(*savedText_);
        currentIndex_ = 0;
    }
}

}  // namespace game::debugpanel

#endif
