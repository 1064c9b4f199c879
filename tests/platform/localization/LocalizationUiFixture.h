#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/contracts/platform/IVantrelWrapper.h"
#include "platform/localization/LocalizationVantrel.h"
#include "platform/sdk/VantrelLocalization.h"
#include "support/FakeSaveDataService.h"
#include "support/FakeSceneService.h"
#include "support/NullUiPool.h"
#include "tests/ui/UiFixture.h"
#include "ui/localization/LanguageButton.h"

namespace game::testing {

// Records reboots together with the language saved when each began.
class RecordingStateMachine final : public IGameStateMachine {
public:
    explicit RecordingStateMachine(test_support::FakeSaveDataService& saves) : saves_(saves) {}
    ~RecordingStateMachine() override;
    IState* ActiveState() const override { return nullptr; }
    engine::Event<IState*>& OnStateEnter() override { return onEnter_; }
    engine::Event<IState*>& OnStateExit() override { return onExit_; }
    void EnterLoadSceneState(LoadSceneParameters) override {}
    void RebootGame() override;

    std::vector<int> savedLanguageAtReboot;

protected:
    std::shared_ptr<IState> Transition(StateCreator) override { return nullptr; }

private:
    test_support::FakeSaveDataService& saves_;
    engine::Event<IState*> onEnter_;
    engine::Event<IState*> onExit_;
};

class FakeVantrelWrapper final : public IVantrelWrapper {
public:
    ~FakeVantrelWrapper() override;
    bool Initialized() const override { return initialized; }
    int GetServerTime() override { return -1; }
    const VantrelInfo* GetVantrelInfo() const override { return nullptr; }
    void LevelStart(int, const std::string&) override {}
    void LevelComplete(int, const std::string&) override {}
    void ShowGDPRPopup() override {}
    void ShowRatePopup() override {}
    void ShowBanner() override {}
    void HideBanner() override {}
    void NoAds() override {}
    bool IsNoAds() const override { return false; }
    bool RewardedAvailable(const std::string&) override { return false; }
    bool InterstitialAvailable(const std::string&) override { return false; }
    void SendEvent(const std::string&, const std::string&) override {}
    bool initialized = true;
};

// Language buttons made on demand under the asked parent; put-back ones are handed out again.
class FakeUiPool final : public test_support::NullUiPool {
public:
    using Maker = std::function<engine::GameObject&(engine::RectTransform&)>;
    explicit FakeUiPool(Maker maker);
    ~FakeUiPool() override;

    engine::Task<engine::Component*> TakeWidgetByAddress(std::string path,
                                                         engine::Transform& parent,
                                                         const ComponentKind& kind) override;
    void PutComponent(engine::Component* item) override;

    std::vector<std::string> paths;
    int made = 0;

private:
    Maker maker_;
    std::vector<engine::GameObject*> parked_;
};

// The project-wide services: a base of the fixture, so they outlive the scene's objects as
// they do in the game.
struct LocalizationServices {
    DeviceFacts device;
    VantrelLocalization texts{device};
    test_support::FakeSaveDataService saves;
    RecordingStateMachine stateMachine{saves};
    LocalizationVantrel localization{saves, stateMachine, texts, device};
    test_support::FakeSceneService sceneService;
    FakeVantrelWrapper vantrel;
};

// The UI scene with the real localization service over the SDK's text tables, a recording
// state machine and the fakes above bound in a scene container.
class LocalizationUiFixture : protected LocalizationServices, public UiFixture {
protected:
    LocalizationUiFixture();
    ~LocalizationUiFixture() override;

    // An object under the parent (the canvas by default) built by `build`, injected from the
    // scene container, then woken.
    template <typename Build>
    engine::GameObject& MakeLocalized(const std::string& name, Build build,
                                      engine::RectTransform* parent = nullptr) {
        auto dormant = scene.GetWorld().Dormant();
        engine::RectTransform& rect = scene.AddRect(name, parent);
        build(*rect.gameObject());
        scope->Instantiator().InjectGameObject(*rect.gameObject());
        return *rect.gameObject();
    }

    // The language the localization service chose for a German device.
    void InitializeInGerman();
    int SavedLanguage();

    std::shared_ptr<const engine::Sprite> activeSprite = std::make_shared<engine::Sprite>();
    std::shared_ptr<const engine::Sprite> defaultSprite = std::make_shared<engine::Sprite>();
    FakeUiPool pool;
    std::unique_ptr<engine::DiContainer> scope;
};

}  // namespace game::testing
