/*
 * Checks the settings side of the HUD: the pause, support and overlay dialogs and the frame rate
 * button. The fixture binds fakes for saving, time, quality, haptics and device actions into a
 * sub-container, and Build creates a dialog, injects it from there and registers it with the UI
 * manager. Tests then open dialogs or flip toggles and look at the fakes and the stored settings
 * document. Two parameterized suites cover how the screen mirrors a saved record and which pause
 * dialog belongs to which map.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/device/DeviceActions.h"
#include "engine/device/Haptics.h"
#include "engine/di/TypeName.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "foundation/contracts/persistence/SettingsSaveData.h"
#include "foundation/contracts/platform/ISupportDetails.h"
#include "foundation/contracts/world/MapTypeProvider.h"
#include "foundation/graphics/IGraphicsQualityService.h"
#include "tests/support/FakeLocalization.h"
#include "tests/support/FakeSaveDataService.h"
#include "tests/support/FakeSceneService.h"
#include "tests/support/FakeTimeService.h"
#include "tests/support/ReadyScene.h"
#include "tests/support/ShippedFramerates.h"
#include "ui/UiFixture.h"
#include "ui/controls/Toggle.h"
#include "ui/core/Button.h"
#include "ui/hud/FramerateButton.h"
#include "ui/hud/OverlayDialog.h"
#include "ui/hud/PauseDialog.h"
#include "ui/hud/PauseDialogKinds.h"
#include "ui/hud/SupportDialog.h"

namespace game {
namespace {

// Pausing is a flag and not a count: two pauses followed by one resume leave the game running. A
// dialog that resumes too early is therefore caught at once. The durations are ignored and the
// callbacks are not run.
class PausingTime : public test_support::FakeTimeService {
public:
    bool GameIsPaused() const override { return paused; }
    void PauseGame(float, std::function<void()>) override { paused = true; }
    void ResumeGame(float, std::function<void()>) override { paused = false; }
    bool paused = false;
};

// Switches the quality in the settings record, as the real service does; frame rates as
// shipped.
class FakeQuality : public IGraphicsQualityService {
public:
    explicit FakeQuality(test_support::FakeSaveDataService& saves) : saves_(saves) {}
    bool IsWeakCPU() const override { return weak; }
    FramerateTypeId Framerate() const override { return framerate; }
    QualityTypeId Quality() const override { return quality; }
    void Initialize() override {}
    // Changes the loaded record but makes no SaveData call itself. The quality test looks at the
    // stored document as well, to see that the choice reaches it.
    void SetQuality(QualityTypeId qualityTypeId) override {
        quality = qualityTypeId;
        saves_.LoadData<SettingsSaveData>()->qualityType = qualityTypeId;
    }
    // Kept in memory alone; unlike the quality, the frame rate is not written to the settings
    // record.
    void SetTargetFramerate(FramerateTypeId framerateTypeId) override {
        framerate = framerateTypeId;
    }
    int GetFramerate(FramerateTypeId framerateTypeId) const override {
        return test_support::ShippedFramerate(framerateTypeId);
    }

    bool weak = false;
    FramerateTypeId framerate = FramerateTypeId::Mid;
    QualityTypeId quality = QualityTypeId::Default;

private:
    test_support::FakeSaveDataService& saves_;
};

class FakeSupportDetails : public ISupportDetails {
public:
    std::string AccountId() const override { return "None"; }
    std::string DeviceModel() const override { return "Pixel 7"; }
    std::string OperatingSystem() const override { return "Android 14"; }
    std::string DeviceUniqueIdentifier() const override { return "dev-1"; }
    // The version label of the pause screen is expected to show exactly this text.
    std::string GameVersion() const override { return "v1.2 (77)"; }
};

// Stand for the pause dialogs of the expedition and the nests.
class ModePauseDialog final : public PauseDialog {};
class OtherModePauseDialog final : public PauseDialog {};

// A settings screen laid out as the scenes lay it out, over a stored settings record, in a
// started scene: a dialog applies the saved settings once its scene is ready.
class PauseDialogTest : public testing::UiFixture {
protected:
    // The constructor body runs after all members exist, so the fakes declared below can be bound
    // by instance here. Build comes last, once every binding is in place.
    PauseDialogTest() : settingsUi(container.CreateSubContainer()) {
        settingsUi->Bind<ISaveDataService>().To<test_support::FakeSaveDataService>().FromInstance(
            saves);
        settingsUi->Bind<ITimeService>().To<PausingTime>().FromInstance(time);
        settingsUi->Bind<ILocalizationService>().To<test_support::FakeLocalization>().FromInstance(
            localization);
        settingsUi->Bind<IGraphicsQualityService>().To<FakeQuality>().FromInstance(quality);
        settingsUi->Bind<engine::IHaptics>().To<engine::RecordingHaptics>().FromInstance(haptics);
        settingsUi->Bind<ISupportDetails>().To<FakeSupportDetails>().FromInstance(details);
        settingsUi->Bind<engine::IDeviceActions>()
            .To<engine::RecordingDeviceActions>()
            .FromInstance(device);
        settingsUi->Bind<MapTypeProvider>().FromInstance(mapType);
        settingsUi->Bind<PauseDialogKinds>().FromInstance(pauseKinds);
        settingsUi->Build();
    }

    // Makes a dialog in the order its waking needs. Under the dormant guard the canvas group is
    // added, then the dialog, then setUp fills its fields, and injection follows; the object can
    // wake when the guard ends. It is then registered so others can find it by type, and switched
    // off to wait for Open. A setUp that deactivates the object itself keeps it from waking at
    // all.
    template <typename D>
    D& Build(const std::string& name, const std::function<void(D&)>& setUp) {
        D* dialog = nullptr;
        {
            auto dormant = scene.GetWorld().Dormant();
            engine::RectTransform& rect = scene.AddRect(name);
            rect.gameObject()->AddComponent<engine::CanvasGroup>();
            dialog = rect.gameObject()->AddComponent<D>();
            setUp(*dialog);
            settingsUi->Instantiator().InjectGameObject(*rect.gameObject());
        }
        ui.Register(*dialog);
        dialog->gameObject()->SetActive(false);
        return *dialog;
    }
    Toggle* AddToggle(engine::RectTransform& parent, const std::string& name) {
        return scene.AddRect(name, &parent).gameObject()->AddComponent<Toggle>();
    }
    // Lays out a full settings screen for PauseDialog or a type derived from it. The object takes
    // the type's name, so the three pause dialogs of the overlay test stay distinct. The lambda
    // takes the base type, which serves each derived D too.
    template <typename D = PauseDialog>
    D& MakePause(bool withLanguage = true) {
        return Build<D>(engine::TypeName<D>(), [&](PauseDialog& pause) {
            auto& rect = *pause.GetComponent<engine::RectTransform>();
            pause.canvasGroup = pause.GetComponent<engine::CanvasGroup>();
            pause.effectsVolumeToggle = AddToggle(rect, "Sound");
            pause.musicVolumeToggle = AddToggle(rect, "Music");
            pause.vibrationsToggle = AddToggle(rect, "Vibration");
            // The quality toggle and the disclaimer are children of this row, so hiding the row
            // hides both on screen.
            engine::RectTransform& row = scene.AddRect("QualityRow", &rect);
            pause.qualityHolder = row.gameObject();
            pause.qualityToggle = AddToggle(row, "Quality");
            pause.performanceDisclaimer = scene.AddRect("Disclaimer", &row).gameObject();
            pause.resumeButton =
                scene.AddRect("Resume", &rect).gameObject()->AddComponent<Button>();
            pause.versionText =
                scene.AddRect("Version", &rect).gameObject()->AddComponent<engine::Text>();
            // Without language, languageButton is left unset, as in a layout that has no such
            // button.
            if (withLanguage) {
                auto& language = scene.AddRect("Language", &rect);
                language.gameObject()->AddComponent<engine::Text>();
                pause.languageButton = language.gameObject()->AddComponent<Button>();
            }
        });
    }
    std::shared_ptr<SettingsSaveData> Settings() { return saves.LoadData<SettingsSaveData>(); }
    // Replaces the whole record, so fields not given here fall back to their defaults. Call it
    // before building a dialog, because the saved choices can apply without the screen being
    // opened.
    void StoreSettings(bool effects, bool music, bool haptics, QualityTypeId qualityType) {
        auto settings = std::make_shared<SettingsSaveData>();
        settings->effectsEnabled = effects;
        settings->musicEnabled = music;
        settings->hapticsEnabled = haptics;
        settings->qualityType = qualityType;
        saves.SaveData(settings);
    }

    test_support::FakeSaveDataService saves;
    PausingTime time;
    test_support::FakeLocalization localization;
    // Holds a reference to saves, so it has to be declared after it.
    FakeQuality quality{saves};
    engine::RecordingHaptics haptics;
    FakeSupportDetails details;
    engine::RecordingDeviceActions device;
    MapTypeProvider mapType;
    PauseDialogKinds pauseKinds{DialogTypeId::Of<ModePauseDialog>(),
                                DialogTypeId::Of<OtherModePauseDialog>()};
    // Declared after the fakes bound into it, so it is destroyed before them.
    std::unique_ptr<engine::DiContainer> settingsUi;
    test_support::FakeSceneService scenes;
    test_support::ReadyScene ready{scenes};
};

// One saved record: on sets effects, music and vibration together, while quality is given
// separately. The name becomes the end of the test's name.
struct MirrorCase {
    const char* name;
    bool on;
    QualityTypeId quality;
};

class PauseMirrors : public PauseDialogTest, public ::testing::WithParamInterface<MirrorCase> {};

TEST_P(PauseMirrors, OpeningPausesAtOnceAndShowsTheRecordWithoutChangingIt) {
    const MirrorCase& c = GetParam();
    StoreSettings(c.on, c.on, c.on, c.quality);
    // Taken before the dialog exists. Setting the toggles to match the record could fire their
    // change handlers and save again, and the comparison further down would catch a document
    // altered that way.
    const std::string stored = saves.documents[SettingsSaveData::Type().Key()];
    PauseDialog& pause = MakePause();
    pause.Open();
    EXPECT_TRUE(time.paused);
    EXPECT_EQ(pause.effectsVolumeToggle->IsOn(), c.on);
    EXPECT_EQ(pause.musicVolumeToggle->IsOn(), c.on);
    EXPECT_EQ(pause.vibrationsToggle->IsOn(), c.on);
    // The quality switch stands for two settings: on is Default, off is LowRange. In the AllOff
    // case the record holds LowRange, so the toggle is off and the disclaimer hidden.
    EXPECT_EQ(pause.qualityToggle->IsOn(), c.quality == QualityTypeId::Default);
    EXPECT_EQ(pause.performanceDisclaimer->ActiveSelf(), c.quality == QualityTypeId::Default);
    // Read straight after Open with no time advanced, so the screen has to be fully visible at
    // once and cannot fade in.
    EXPECT_EQ(pause.canvasGroup->Alpha(), 1.0f);
    EXPECT_EQ(saves.documents[SettingsSaveData::Type().Key()], stored);
    EXPECT_EQ(haptics.Enabled(), c.on) << "the saved vibration choice applies";
    pause.Close();
    EXPECT_FALSE(time.paused);
}

INSTANTIATE_TEST_SUITE_P(PauseDialog, PauseMirrors,
                         ::testing::Values(MirrorCase{"AllOff", false, QualityTypeId::LowRange},
                                           MirrorCase{"AllOn", true, QualityTypeId::Default}),
                         [](const auto& info) { return std::string(info.param.name); });

// The screen waits inactive until first opened; the saved choices apply before that.
TEST_F(PauseDialogTest, TheSavedChoicesApplyOnceTheSceneIsReadyThoughTheScreenNeverOpened) {
    StoreSettings(false, false, false, QualityTypeId::Default);
    // Inactive from the start, as the scenes hold it: it does not wake before it is opened.
    Build<PauseDialog>("PauseDialog",
                       [](PauseDialog& pause) { pause.gameObject()->SetActive(false); });
    // No toggles or labels are wired to this screen, so the saved choice has to reach the haptics
    // without going through them.
    EXPECT_FALSE(haptics.Enabled());
}

TEST_F(PauseDialogTest, EachSwitchIsStoredAtOnceAndApplied) {
    PauseDialog& pause = MakePause();
    pause.Open();
    pause.musicVolumeToggle->SetIsOn(false);
    pause.vibrationsToggle->SetIsOn(false);
    pause.effectsVolumeToggle->SetIsOn(false);
    // Read while the screen is still open, so the switches cannot wait for Close to be stored.
    const std::string stored = saves.documents[SettingsSaveData::Type().Key()];
    EXPECT_NE(stored.find("\"musicEnabled\":false"), std::string::npos) << stored;
    EXPECT_NE(stored.find("\"hapticsEnabled\":false"), std::string::npos) << stored;
    EXPECT_NE(stored.find("\"effectsEnabled\":false"), std::string::npos) << stored;
    EXPECT_FALSE(haptics.Enabled());
}

TEST_F(PauseDialogTest, QualityOffGoesLowAndHidesTheDisclaimer) {
    PauseDialog& pause = MakePause();
    pause.Open();
    // With no record stored beforehand, the screen opens on the default quality. This makes sure
    // the disclaimer was showing, so that hiding it below is a real change.
    ASSERT_TRUE(pause.performanceDisclaimer->ActiveSelf());
    pause.qualityToggle->SetIsOn(false);
    EXPECT_EQ(quality.quality, QualityTypeId::LowRange);
    EXPECT_FALSE(pause.performanceDisclaimer->ActiveSelf());
    EXPECT_EQ(Settings()->qualityType, QualityTypeId::LowRange);
    // The enum is written as its number, and LowRange is 2.
    EXPECT_NE(saves.documents[SettingsSaveData::Type().Key()].find("\"qualityType\":2"),
              std::string::npos);
}

TEST_F(PauseDialogTest, AWeakDeviceIsNotOfferedTheQualityRow) {
    // Set before the dialog is built, so the answer holds whether it is asked for on waking or on
    // opening.
    quality.weak = true;
    PauseDialog& pause = MakePause();
    pause.Open();
    EXPECT_FALSE(pause.qualityHolder->ActiveSelf());
    // ActiveSelf is the object's own flag and ignores its parent. The disclaimer itself has to be
    // switched off; hiding the row would not be enough to pass.
    EXPECT_FALSE(pause.performanceDisclaimer->ActiveSelf());
}

TEST_F(PauseDialogTest, TheVersionAndLanguageAreShownAndALayoutWithoutLanguageStillWorks) {
    PauseDialog& pause = MakePause();
    // Read before any Open, so both labels are already filled in when the dialog has been built.
    EXPECT_EQ(pause.versionText->GetText(), "v1.2 (77)");
    EXPECT_EQ(pause.languageButton->GetText(), "English");

    PauseDialog& bare = MakePause(false);
    bare.Open();
    EXPECT_TRUE(bare.IsActive());
    // Pressing resume has to both close the dialog and let time run again.
    bare.resumeButton->ForceClick();
    EXPECT_FALSE(bare.IsActive());
    EXPECT_FALSE(time.paused);
}

// Support must know whether it was opened over a pause. Opened from the pause screen, its Close
// leaves the flag set, and the pause dialog's own Close clears it. Opened alone, it pauses on Open
// and resumes on Close. As the flag does not count, a resume from support in the first case would
// show up as a running game.
TEST_F(PauseDialogTest, SupportFromThePauseScreenStaysPausedAndAloneItResumes) {
    PauseDialog& pause = MakePause();
    SupportDialog& support = Build<SupportDialog>("SupportDialog", [](SupportDialog&) {});
    pause.Open();
    support.Open();
    support.Close();
    EXPECT_TRUE(time.paused);
    pause.Close();
    EXPECT_FALSE(time.paused);

    support.Open();
    EXPECT_TRUE(time.paused);
    support.Close();
    EXPECT_FALSE(time.paused);
}

TEST_F(PauseDialogTest, AMissingSupportRecordIsLoggedAndOpensNothing) {
    engine::LogCapture log;
    SupportDialog& support = Build<SupportDialog>("SupportDialog", [](SupportDialog& dialog) {
        // Names a record that cannot be read here, so both actions have to give up before they
        // reach the device.
        dialog.supportConfig = engine::AssetRef<SupportConfig>("SupportConfig");
    });
    support.SendMail();
    support.OpenCommunity();
    EXPECT_TRUE(device.OpenedUrls().empty());
    // One message for SendMail and one for OpenCommunity: the failure is logged on each attempt,
    // not just the first time.
    EXPECT_EQ(log.Count("the support record \"SupportConfig\" cannot be read"), 2);
}

TEST_F(PauseDialogTest, TheFrameRateCyclesFromSixtyThroughMaxAndThirty) {
    FramerateButton* button = nullptr;
    {
        // Set up by hand because Build would register the object as a dialog and deactivate it.
        // The text is assigned before injection, under the same guard, so the label can be filled
        // in on waking.
        auto dormant = scene.GetWorld().Dormant();
        engine::GameObject& object = *scene.AddRect("Framerate").gameObject();
        button = object.AddComponent<FramerateButton>();
        button->framerateText = object.AddComponent<engine::Text>();
        settingsUi->Instantiator().InjectGameObject(object);
    }
    EXPECT_EQ(button->framerateText->GetText(), "60");
    int clicks = 0;
    // Declared after clicks, so the subscription ends before the counter it refers to goes away.
    const engine::ScopedSubscription clicked(button->OnClick, [&] { ++clicks; });
    std::vector<std::string> shown;
    for (int i = 0; i < 3; ++i) {
        button->ForceClick();
        shown.push_back(button->framerateText->GetText());
    }
    // Starting from 60, three presses give MAX, 30 and 60 again: a full round, which is why the
    // service is back at Mid.
    EXPECT_EQ(shown, (std::vector<std::string>{"MAX", "30", "60"}));
    EXPECT_EQ(quality.framerate, FramerateTypeId::Mid);
    EXPECT_EQ(clicks, 0) << "a rate change is not a click";
}

struct RouteCase {
    const char* name;
    MapType map;
    // An index into the dialogs array of the test, whose order has to match.
    int opened;  // 0 the pause dialog, 1 the expedition's, 2 the nests'
};

class OverlayRoutes : public PauseDialogTest, public ::testing::WithParamInterface<RouteCase> {};

TEST_P(OverlayRoutes, ThePauseButtonOpensThePauseDialogOfTheMap) {
    // All three dialogs exist in each case, so a wrong route opens another dialog instead of
    // finding none.
    PauseDialog* dialogs[] = {&MakePause(), &MakePause<ModePauseDialog>(),
                              &MakePause<OtherModePauseDialog>()};
    OverlayDialog& overlay = Build<OverlayDialog>("OverlayDialog", [&](OverlayDialog& o) {
        o.pauseButton = scene.AddRect("Pause", o.GetComponent<engine::RectTransform>())
                            .gameObject()
                            ->AddComponent<Button>();
    });
    // Set after the overlay has been built and injected, so the map has to be read later than
    // that, not remembered from construction.
    mapType.SetMapType(GetParam().map);
    overlay.Open();
    overlay.pauseButton->ForceClick();
    for (int i = 0; i < 3; ++i) {
        // Checks each dialog, not just the expected one. For Nest, opened is 2, so the dialogs at
        // 0 and 1 must stay closed.
        EXPECT_EQ(dialogs[i]->IsActive(), i == GetParam().opened) << i;
    }
    EXPECT_TRUE(time.paused);
}

// Camp and Tutorial share the plain pause dialog, while the expedition and the nest each have
// their own.
INSTANTIATE_TEST_SUITE_P(OverlayDialog, OverlayRoutes,
                         ::testing::Values(RouteCase{"Camp", MapType::CampHub, 0},
                                           RouteCase{"Tutorial", MapType::TutorialZone, 0},
                                           RouteCase{"Expedition", MapType::Expedition, 1},
                                           RouteCase{"Nest", MapType::ZombieNest, 2}),
                         [](const auto& info) { return std::string(info.param.name); });

// A value outside the cycle, whether Unknown or a bare number such as 42, is taken as Max. The
// next step is then Low, the same move as from MAX to 30 on the button, so a press always leads
// back to a valid rate.
TEST(FramerateButtonTest, ADamagedRateCountsAsMaxSoTheNextIsLow) {
    EXPECT_EQ(FramerateButton::GetNextFramerateType(FramerateTypeId::Unknown),
              FramerateTypeId::Low);
    EXPECT_EQ(FramerateButton::GetNextFramerateType(static_cast<FramerateTypeId>(42)),
              FramerateTypeId::Low);
}

}  // namespace
}  // namespace game
