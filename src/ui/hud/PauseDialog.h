#pragma once

#include <memory>

#include "engine/core/Event.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "ui/core/Dialog.h"

namespace engine {
class CanvasGroup;
class GameObject;
class IHaptics;
class Text;
}  // namespace engine

namespace game {

class Button;
class IGraphicsQualityService;
class ILocalizationService;
class ISaveDataService;
class ISounds;
class ISupportDetails;
class ITimeService;
class LanguageWidget;
class SettingsSaveData;
class Toggle;

// The settings screen. Open means paused. Its toggles mirror the settings record; each change
// is written to the record and stored at once, since settings take no part in the save passes.
// The saved sound, music and vibration choices apply when the scene is ready, before the
// dialog is ever opened.
class PauseDialog : public Dialog {
public:
    engine::Ref<engine::CanvasGroup> canvasGroup;  // set in the scene
    engine::Ref<Toggle> musicVolumeToggle;
    engine::Ref<Toggle> effectsVolumeToggle;
    engine::Ref<Toggle> vibrationsToggle;
    engine::Ref<Toggle> qualityToggle;
    engine::Ref<Button> resumeButton;
    engine::Ref<Button> languageButton;  // optional
    engine::Ref<engine::Text> versionText;
    engine::Ref<engine::GameObject> performanceDisclaimer;
    engine::Ref<engine::GameObject> qualityHolder;
    engine::Ref<LanguageWidget> languageWidget;

    static void Describe(engine::Schema<PauseDialog>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(ISaveDataService& saveDataService, ITimeService& timeService,
                   ILocalizationService& localizationService,
                   IGraphicsQualityService& qualityService, engine::IHaptics& haptics,
                   ISupportDetails& supportDetails);

    // Shows or hides the screen without closing it.
    void SetVisible(bool visible);
    std::shared_ptr<SettingsSaveData> GetSettingsData() const;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void BeforeOpen() override;
    void BeforeClose() override;

    virtual void OnEnableStep();
    virtual void OnDisableStep();

private:
    void ShowVersionAndLanguage();
    void ApplySavedSettings();
    void OnEffectsChanged(bool on);
    void OnMusicChanged(bool on);
    void SwitchVolume(bool on, bool SettingsSaveData::*flag, void (ISounds::*setVolume)(float),
                      void (ISounds::*apply)());
    void OnVibrationsChanged(bool on);
    void OnQualityChanged(bool on);
    void Store(const std::shared_ptr<SettingsSaveData>& settings) const;
    void OnLanguageClick();

    ISaveDataService* saveDataService_ = nullptr;
    ITimeService* timeService_ = nullptr;
    ILocalizationService* localizationService_ = nullptr;
    IGraphicsQualityService* qualityService_ = nullptr;
    engine::IHaptics* haptics_ = nullptr;
    ISupportDetails* supportDetails_ = nullptr;

    engine::ScopedSubscription effectsChanged_;
    engine::ScopedSubscription musicChanged_;
    engine::ScopedSubscription vibrationsChanged_;
    engine::ScopedSubscription qualityChanged_;
    engine::ScopedSubscription resumeClicked_;
    engine::ScopedSubscription languageClicked_;
};

}  // namespace game
