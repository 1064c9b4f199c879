/*
 * Sets up a headless UI for tests: a scene, fakes for the services that dialogs and widgets ask
 * for, and a container that binds them. The fakes record what they are told or give fixed answers,
 * and tests read and set their public fields directly. The container is built in the constructor
 * of UiFixture, so Make can inject an object while it is still dormant. MakeDialog goes through
 * Make and then registers the dialog with the fake manager, which runs its Init and relays its
 * opened and closed events.
 */
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/di/DiContainer.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTestScene.h"
#include "foundation/contracts/audiofx/ISounds.h"
#include "foundation/contracts/config/ILocalizationService.h"
#include "foundation/contracts/ui/IUIManager.h"
#include "foundation/contracts/world/ILightService.h"
#include "foundation/contracts/world/MapTypeProvider.h"
#include "support/FakeLocalization.h"
#include "support/FakeSceneService.h"
#include "support/ManualCoroutineRunner.h"
#include "ui/core/DefaultDialogAnimation.h"
#include "ui/core/Dialog.h"
#include "ui/input/IInputService.h"

namespace game::testing {

// Keeps the key of every flat play.
class FakeSounds : public ISounds {
public:
    // Sets the one key that Clicks counts; the other keys keep whatever Events starts them with.
    FakeSounds() { events.buttonClickSE = "buttonClick"; }
    void SetSoundSettings() override {}
    void SetMusicSettings() override {}
    void InitVolumes() override {}
    float SoundVolume() const override { return 1.0f; }
    void SetSoundVolume(float) override {}
    float MusicVolume() const override { return 1.0f; }
    void SetMusicVolume(float) override {}
    const game::Events& Events() const override { return events; }
    // An empty key leaves no entry, so the record holds named events only.
    void Play2D(std::string_view event, const engine::SoundParameters&) override {
        if (!event.empty()) {
            played.emplace_back(event);
        }
    }
    // Plays at a position are not recorded and do not show up in Plays.
    void PlayAt(std::string_view, const engine::Vector3&, const engine::SoundParameters&) override {
    }
    // Counts exact matches over the whole record: after a, b, a the answer for a is 2. A test that
    // wants a fresh count clears played.
    int Plays(std::string_view event) const {
        return static_cast<int>(std::count(played.begin(), played.end(), event));
    }
    // Uses the key as it is now, so clicks recorded under an earlier key are no longer counted.
    int Clicks() const { return Plays(events.buttonClickSE); }

    game::Events events;
    std::vector<std::string> played;
};

class FakeLightService : public ILightService {
public:
    bool IsActive() const override { return active; }
    // Raises only on a change: TurnOn(true) twice raises once. The field is set first, so a
    // subscriber that asks IsActive gets the new value. A test that writes active directly raises
    // nothing.
    void TurnOn(bool value) override {
        if (value != active) {
            active = value;
            toggle.Raise(value);
        }
    }
    engine::Event<bool>& OnToggle() override { return toggle; }
    // Hands out no light.
    bool TryAddLight(ILightCutout*& lightCutout) override {
        // The pointer is cleared as well, so a caller is not left with an old value beside the
        // false.
        lightCutout = nullptr;
        return false;
    }
    void RegisterArea(const engine::Bounds& bounds) override { areas.push_back(bounds); }
    // Removes every area equal to the bounds, so one call undoes two equal registrations.
    void RemoveArea(const engine::Bounds& bounds) override { std::erase(areas, bounds); }
    void ShouldBeActive() override {}

    bool active = false;
    engine::Event<bool> toggle;
    std::vector<engine::Bounds> areas;
};

// Counts the resets; no direction is ever given, taps only when a test sets them.
class FakeInputService : public IInputService {
public:
    engine::Event<bool>& OnInputToggle() override { return toggle; }
    bool InputExists() const override { return false; }
    engine::Vector2 InputDirection() const override { return {}; }
    bool Enabled() const override { return true; }
    bool InputChanged() const override { return false; }
    void SetInputChanged(bool) override {}
    void Toggle(bool) override {}
    void ResetInput() override { ++resets; }
    // Received and held read the same flag, so a tap lasts until the test clears it, and its end
    // is never reported as a release.
    bool IsTapReceived() const override { return tap; }
    bool IsTapHeld() const override { return tap; }
    bool IsTapReleased() const override { return false; }
    engine::Event<engine::Vector2>& OnInputDirectionChanged() override { return direction; }

    int resets = 0;
    bool tap = false;  // a tap on the frames a test sets it
    engine::Event<bool> toggle;
    engine::Event<engine::Vector2> direction;
};

// The registry part of a UI manager: dialogs registered by their exact class, initialised with
// it, their OnOpened / OnClosed relayed.
class FakeUiManager : public IUIManager {
public:
    // Only a reference is kept, so the canvas must outlive the manager.
    explicit FakeUiManager(engine::Canvas& canvas) : canvas_(canvas) {}

    // The key is the run-time class: a dialog passed as a reference to its base is still
    // registered under its own class.
    void Register(Dialog& dialog) { Register(dialog, std::type_index(typeid(dialog))); }
    // A test's stand-in found as the dialog it stands for.
    void Register(Dialog& dialog, std::type_index as) {
        // Entered before Init, so a dialog can already be found through the manager while it
        // initialises.
        registry_.emplace_back(as, &dialog);
        dialog.Init(*this);
        // The relays refer to this manager and to the dialog, so both must be alive when the
        // events are raised. Each registration adds its own pair: a dialog registered twice is
        // announced twice.
        dialog.OnOpened.Subscribe([this, &dialog] { opened_.Raise(dialog); });
        dialog.OnClosed.Subscribe([this, &dialog] { closed_.Raise(dialog); });
    }

    engine::Canvas* Canvas() const override { return &canvas_; }
    engine::Camera* UICamera() const override { return nullptr; }
    bool IsInitialized() const override { return true; }
    engine::Event<Dialog&>& OnDialogOpened() override { return opened_; }
    engine::Event<Dialog&>& OnDialogClosed() override { return closed_; }
    // Compares exact keys, so asking for a base class does not find a derived dialog. If a key was
    // registered twice, the first entry wins.
    Dialog* FindDialog(std::type_index type) const override {
        for (const auto& [key, dialog] : registry_) {
            if (key == type) {
                return dialog;
            }
        }
        return nullptr;
    }
    // Its dialogs are all built with the scene.
    Dialog* FindBuiltDialog(std::type_index type) const override { return FindDialog(type); }
    bool IsRegistered(std::type_index type) const override { return FindDialog(type) != nullptr; }
    engine::Event<Dialog&>& OnDialogBuilt() override { return built_; }
    Dialog* FindDialogNamed(std::string_view typeName) const override {
        for (const auto& [key, dialog] : registry_) {
            if (engine::QualifiedName(typeid(*dialog)) == typeName) {
                return dialog;
            }
        }
        return nullptr;
    }
    // An unregistered type is passed over quietly, and its callback is dropped without being run.
    void OpenDialog(std::type_index type, Callback callBack) override {
        if (Dialog* dialog = FindDialog(type)) {
            dialog->Open(std::move(callBack), nullptr);
        }
    }
    void OpenDialog(Dialog& dialog, Callback callBack) override {
        dialog.Open(std::move(callBack), nullptr);
    }
    // By type, a dialog that is not active is left alone and the callback does not run. The
    // overload that takes the dialog itself closes it in either case.
    void CloseDialog(std::type_index type, Callback callBack) override {
        if (Dialog* dialog = FindDialog(type); dialog != nullptr && dialog->IsActive()) {
            dialog->Close(std::move(callBack));
        }
    }
    void CloseDialog(Dialog& dialog, Callback callBack) override {
        dialog.Close(std::move(callBack));
    }
    // A fixed answer that does not look at the registry: it stays false even while a full-screen
    // dialog is open.
    bool AnyFullScreenDialogOpen() const override { return false; }
    bool AnyPopupDialogOpen() const override { return false; }
    void Show(bool) override {}
    void Hide(bool) override {}
    bool IsPointerOverUi() const override { return false; }
    UiSpacePosition ConvertWorldToUISpace(const engine::Vector3&) const override {
        return worldToUi;
    }
    void Process(float) override {}
    void Init() override {}
    void SetUiInteractable(bool) override {}
    bool IsUiInteractable() const override { return true; }
    void SetCanvasGroupBlockRaycasts(bool) override {}
    // Awaits nothing and ignores the token, so the answer is the same as that of FindDialog, null
    // included.
    engine::Task<Dialog*> GetDialogAsync(DialogTypeId type, engine::CancellationToken) override {
        co_return FindDialog(type.type);
    }
    // Returns right after the call to Open, so an animated dialog may still be fading in when the
    // caller gets it.
    engine::Task<Dialog*> OpenDialogAsync(DialogTypeId type, engine::CancellationToken) override {
        Dialog* dialog = FindDialog(type.type);
        if (dialog != nullptr) {
            dialog->Open();
        }
        co_return dialog;
    }

    // Where every world position shows: off screen at the origin unless a test says otherwise.
    UiSpacePosition worldToUi;

private:
    engine::Canvas& canvas_;
    std::vector<std::pair<std::type_index, Dialog*>> registry_;
    engine::Event<Dialog&> opened_;
    engine::Event<Dialog&> built_;
    engine::Event<Dialog&> closed_;
};

// A headless UI scene with a container that binds the fakes, and builders that inject what
// they make before it wakes.
class UiFixture : public ::testing::Test {
protected:
    UiFixture() : ui(scene.RootCanvas()) {
        // Existing instances are bound, so what gets injected are the very members that a test
        // sets and reads.
        container.Bind<ISounds>().To<FakeSounds>().FromInstance(sounds);
        container.Bind<ILightService>().To<FakeLightService>().FromInstance(light);
        container.Bind<IUIManager>().To<FakeUiManager>().FromInstance(ui);
        container.Bind<IInputService>().To<FakeInputService>().FromInstance(input);
        container.Bind<ILocalizationService>().To<test_support::FakeLocalization>().FromInstance(
            uiTexts);
        container.Bind<ICoroutineRunner>().To<test_support::ManualCoroutineRunner>().FromInstance(
            routines);
        container.Bind<MapTypeProvider>().FromInstance(uiMaps);
        container.Bind<ISceneService>().To<test_support::FakeSceneService>().FromInstance(uiScenes);
        // Comes after the last binding and before any test body, since Make needs the container's
        // instantiator.
        container.Build();
    }

    // An object under the parent (the canvas by default) with a rectangle and what `build`
    // adds, injected, then woken.
    template <typename Build>
    engine::GameObject& Make(const std::string& name, Build build,
                             engine::RectTransform* parent = nullptr) {
        // Held until the function returns. What is created meanwhile stays asleep, so build can
        // add components and the container can fill them before any of them wakes.
        auto dormant = scene.GetWorld().Dormant();
        engine::RectTransform& rect = scene.AddRect(name, parent);
        build(*rect.gameObject());
        container.Instantiator().InjectGameObject(*rect.gameObject());
        return *rect.gameObject();
    }

    // A registered dialog of class D, closed; with a default fade when animated.
    template <typename D, typename... Args>
    D& MakeDialog(const std::string& name, bool animated, DialogType type, Args&&... args) {
        D* dialog = nullptr;
        Make(name, [&](engine::GameObject& object) {
            // Added to every dialog, animated or not, so that Alpha has a group to read.
            object.AddComponent<engine::CanvasGroup>();
            if (animated) {
                object.AddComponent<DefaultDialogAnimation>();
            }
            // The arguments are forwarded from inside the lambda, which works because Make calls
            // it exactly once.
            dialog = object.AddComponent<D>(std::forward<Args>(args)...);
            // Set while the object is dormant and before Register, so the type is in place when
            // Init runs.
            dialog->dialogType = type;
        });
        // The dialog is registered while its object is active and switched off only afterwards.
        // Init has run by the time the caller gets it, so a recording dialog has already logged
        // its OnInit.
        ui.Register(*dialog);
        dialog->gameObject()->SetActive(false);
        return *dialog;
    }

    // Needs a canvas group on the dialog's own object. MakeDialog adds one; for a dialog built
    // with Make alone, build has to do it.
    float Alpha(const Dialog& dialog) const {
        return dialog.GetComponent<engine::CanvasGroup>()->Alpha();
    }

    // Declared first because ui and container are initialised from it, and members are initialised
    // in the order of their declaration.
    engine::UiTestScene scene;
    FakeSounds sounds;
    FakeLightService light;
    // Texts for dialogs that localize; a key reads as its fallback unless a test sets it.
    test_support::FakeLocalization uiTexts;
    // Delays kept, never run: toasts are queued, not shown.
    test_support::ManualCoroutineRunner routines;
    MapTypeProvider uiMaps;
    test_support::FakeSceneService uiScenes;
    FakeUiManager ui;
    FakeInputService input;
    // Declared last, so it is destroyed before the instances it hands out.
    engine::DiContainer container{scene.GetWorld()};
};

}  // namespace game::testing
