/*
 * Runs the settings screen: it pauses the game while open and keeps toggles, services and the
 * settings record in step. Construct stores the services and schedules the saved sound and
 * vibration choices for when the scene is ready. Enabling subscribes to the controls and disabling
 * drops the subscriptions. BeforeOpen copies the record into the toggles and pauses; BeforeClose
 * resumes. Each toggle handler passes its change to a service and then stores the record.
 */
#include "ui/hud/PauseDialog.h"

#include "engine/device/Haptics.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "foundation/contracts/audiofx/ISounds.h"
#include "foundation/contracts/config/ILocalizationService.h"
#include "foundation/contracts/config/ITimeService.h"
#include "foundation/contracts/persistence/ISaveDataService.h"
#include "foundation/contracts/persistence/SettingsSaveData.h"
#include "foundation/contracts/platform/ISupportDetails.h"
#include "foundation/graphics/IGraphicsQualityService.h"
#include "foundation/scenes/Scene.h"
#include "ui/controls/Toggle.h"
#include "ui/core/Button.h"
#include "ui/localization/LanguageWidget.h"

namespace game {
namespace {

// Opening mirrors the record: no handler runs, so nothing is stored or applied again.
void SetToggle(Toggle* toggle, bool on) {
    if (toggle != nullptr) {
        toggle->MirrorState(on);
    }
}

void SetObjectActive(engine::GameObject* object, bool active) {
    if (object != nullptr) {
        object->SetActive(active);
    }
}

template <typename T>
engine::ScopedSubscription Listen(const engine::Ref<Toggle>& toggle, T* owner,
                                  void (T::*handler)(bool)) {
    // An unassigned toggle gives an empty subscription, so callers need no check of their own. The
    // owner is captured as a raw pointer, so the subscription must not outlive it.
    if (Toggle* control = toggle.Get()) {
        return engine::ScopedSubscription(control->OnValueChanged,
                                          [owner, handler](bool on) { (owner->*handler)(on); });
    }
    return {};
}

}  // namespace

void PauseDialog::Describe(engine::Schema<PauseDialog>& s) {
    s.Field("canvasGroup", &PauseDialog::canvasGroup);
    s.Field("musicVolumeToggle", &PauseDialog::musicVolumeToggle);
    s.Field("effectsVolumeToggle", &PauseDialog::effectsVolumeToggle);
    s.Field("vibrationsToggle", &PauseDialog::vibrationsToggle);
    s.Field("qualityToggle", &PauseDialog::qualityToggle);
    s.Field("resumeButton", &PauseDialog::resumeButton);
    s.Field("languageButton", &PauseDialog::languageButton);
    s.Field("versionText", &PauseDialog::versionText);
    s.Field("performanceDisclaimer", &PauseDialog::performanceDisclaimer);
    s.Field("qualityHolder", &PauseDialog::qualityHolder);
    s.Field("languageWidget", &PauseDialog::languageWidget);
}

void PauseDialog::InjectFrom(engine::IInstantiator& instantiator) {
    Dialog::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &PauseDialog::Construct);
}

void PauseDialog::Construct(ISaveDataService& saveDataService, ITimeService& timeService,
                            ILocalizationService& localizationService,
                            IGraphicsQualityService& qualityService, engine::IHaptics& haptics,
                            ISupportDetails& supportDetails) {
    saveDataService_ = &saveDataService;
    timeService_ = &timeService;
    localizationService_ = &localizationService;
    qualityService_ = &qualityService;
    haptics_ = &haptics;
    supportDetails_ = &supportDetails;
    // The saved sound and vibration choices hold from the scene's first frame: the dialog waits
    // inactive until first opened, so its wake would be too late.
    Scene::Ready([this, alive = Watch()] {
        // The callback may run after the dialog is gone, so the watch is tested before any member
        // is touched.
        if (!alive.Expired()) {
            ApplySavedSettings();
        }
    });
}

// The UI manager may initialise the dialog before it is injected, so the texts wait for the
// dialog's own wake.
void PauseDialog::Awake() {
    Dialog::Awake();
    ShowVersionAndLanguage();
}

void PauseDialog::ApplySavedSettings() {
    // Missing sounds skip only the volumes; the vibration choice is applied either way.
    if (ISounds* sounds = GetSounds()) {
        sounds->InitVolumes();
    }
    haptics_->SetEnabled(GetSettingsData()->hapticsEnabled);
}

void PauseDialog::ShowVersionAndLanguage() {
    if (engine::Text* text = versionText.Get()) {
        text->SetText(supportDetails_->GameVersion());
    }
    if (Button* button = languageButton.Get()) {
        button->SetText(
            localizationService_->ParseNativeLanguage(localizationService_->CurrentLanguage()));
    }
}

void PauseDialog::OnEnable() {
    Dialog::OnEnable();
    OnEnableStep();
}

void PauseDialog::OnDisable() {
    // Mirrors OnEnable in reverse: the dialog's own subscriptions go first, then the base is told.
    OnDisableStep();
    Dialog::OnDisable();
}

// Subscriptions are made anew on every enable and reset in OnDisableStep. A control added here
// needs its reset there too, or its handler stays attached while the dialog is inactive.
void PauseDialog::OnEnableStep() {
    effectsChanged_ = Listen(effectsVolumeToggle, this, &PauseDialog::OnEffectsChanged);
    musicChanged_ = Listen(musicVolumeToggle, this, &PauseDialog::OnMusicChanged);
    vibrationsChanged_ = Listen(vibrationsToggle, this, &PauseDialog::OnVibrationsChanged);
    qualityChanged_ = Listen(qualityToggle, this, &PauseDialog::OnQualityChanged);
    if (Button* button = resumeButton.Get()) {
        resumeClicked_ = engine::ScopedSubscription(button->OnClick, [this] { Close(); });
    }
    if (Button* button = languageButton.Get()) {
        languageClicked_ =
            engine::ScopedSubscription(button->OnClick, [this] { OnLanguageClick(); });
    }
}

void PauseDialog::OnDisableStep() {
    effectsChanged_.Reset();
    musicChanged_.Reset();
    vibrationsChanged_.Reset();
    qualityChanged_.Reset();
    resumeClicked_.Reset();
    languageClicked_.Reset();
}

// Changes only the alpha: the object stays active, the subscriptions stay in place and the game
// stays paused.
void PauseDialog::SetVisible(bool visible) {
    if (engine::CanvasGroup* group = canvasGroup.Get()) {
        group->SetAlpha(visible ? 1.0f : 0.0f);
    }
}

// Callers use the record without a null check, so they rely on LoadData yielding one.
std::shared_ptr<SettingsSaveData> PauseDialog::GetSettingsData() const {
    return saveDataService_->LoadData<SettingsSaveData>();
}

void PauseDialog::BeforeOpen() {
    Dialog::BeforeOpen();
    const std::shared_ptr<SettingsSaveData> settings = GetSettingsData();
    SetToggle(effectsVolumeToggle.Get(), settings->effectsEnabled);
    SetToggle(musicVolumeToggle.Get(), settings->musicEnabled);
    SetToggle(vibrationsToggle.Get(), settings->hapticsEnabled);
    // On stands for Default and off for any other stored quality, the same mapping that
    // OnQualityChanged uses in the other direction.
    SetToggle(qualityToggle.Get(), settings->qualityType == QualityTypeId::Default);
    const bool weakDevice = qualityService_->IsWeakCPU();
    // Read back from the toggle after it was set, so an unassigned toggle counts as not high
    // quality.
    const bool highQuality = qualityToggle && qualityToggle->IsOn();
    // A weak CPU hides both objects. Otherwise the quality holder shows, and the disclaimer joins
    // it only while the toggle is on: Default shows both, LowRange just the holder.
    SetObjectActive(performanceDisclaimer.Get(), highQuality && !weakDevice);
    SetObjectActive(qualityHolder.Get(), !weakDevice);
    // Paired with ResumeGame in BeforeClose; both pass the same 0.0f.
    timeService_->PauseGame(0.0f);
    SetVisible(true);
}

void PauseDialog::BeforeClose() {
    Dialog::BeforeClose();
    timeService_->ResumeGame(0.0f);
}

void PauseDialog::OnEffectsChanged(bool on) {
    SwitchVolume(on, &SettingsSaveData::effectsEnabled, &ISounds::SetSoundVolume,
                 &ISounds::SetSoundSettings);
}

void PauseDialog::OnMusicChanged(bool on) {
    SwitchVolume(on, &SettingsSaveData::musicEnabled, &ISounds::SetMusicVolume,
                 &ISounds::SetMusicSettings);
}

// Shared by effects and music, which differ only in the record flag and the two ISounds methods
// passed in. Switching off writes false and sets volume 0.0; switching on writes true and sets
// 1.0. The apply method takes no argument and so runs last, once flag and volume are set.
void PauseDialog::SwitchVolume(bool on, bool SettingsSaveData::*flag,
                               void (ISounds::*setVolume)(float), void (ISounds::*apply)()) {
    const std::shared_ptr<SettingsSaveData> settings = GetSettingsData();
    (*settings).*flag = on;
    if (ISounds* sounds = GetSounds()) {
        (sounds->*setVolume)(on ? 1.0f : 0.0f);
        (sounds->*apply)();
    }
    // Reached without sounds as well, so the choice is kept even when there is nothing to apply it
    // to.
    Store(settings);
}

void PauseDialog::OnVibrationsChanged(bool on) {
    const std::shared_ptr<SettingsSaveData> settings = GetSettingsData();
    settings->hapticsEnabled = on;
    haptics_->SetEnabled(on);
    Store(settings);
}

void PauseDialog::OnQualityChanged(bool on) {
    qualityService_->SetQuality(on ? QualityTypeId::Default : QualityTypeId::LowRange);
    SetObjectActive(performanceDisclaimer.Get(), on);
    // This handler writes no field itself; it stores the record as it stands after SetQuality.
    Store(GetSettingsData());
}

// Settings take no part in the save passes, so a choice left in the held record alone would
// be gone at the next start.
void PauseDialog::Store(const std::shared_ptr<SettingsSaveData>& settings) const {
    saveDataService_->SaveData(settings);
}

void PauseDialog::OnLanguageClick() {
    if (LanguageWidget* widget = languageWidget.Get()) {
        // Nothing here waits for the widget; the click handler returns at once.
        widget->Open().Forget();
    }
}

}  // namespace game
