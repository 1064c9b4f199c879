#pragma once

#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/ui/UiTestScene.h"
#include "foundation/contracts/shop/IShopManager.h"
#include "foundation/scenes/InstantiatorProvider.h"
#include "foundation/states/IFreePlayState.h"
#include "items/enhancer/EnhancerDialog.h"
#include "objectives/ObjectiveSceneFixture.h"
#include "objectives/popups/PopupDisplay.h"
#include "objectives/popups/PopupWidget.h"
#include "support/CountingStateMachine.h"
#include "support/FakeInventory.h"
#include "support/ManualCoroutineRunner.h"
#include "support/NoAssets.h"
#include "support/RecordingRewards.h"
#include "support/ShopManagerDouble.h"
#include "support/StockInventory.h"
#include "ui/UiFixture.h"

namespace objectives_test {

// The shipped panel template, by GUID as a scene names it.
constexpr const char* kPanelTemplate = "46274f2c-e684-42cb-a7b9-3fc2b127cc5f";

// The shipped templates, loaded from the configuration rig's registry and copied through the
// scene's instantiator; a key in `failing` does not load.
class RegistryAssets : public test_support::NoAssets {
public:
    RegistryAssets(engine::AssetRegistry& registry, engine::DiContainer& container)
        : registry_(registry), container_(container) {}
    engine::Task<engine::LoadedAsset> LoadUntypedAsync(std::string key, std::string category,
                                                       engine::CancellationToken token) override;
    engine::GameObject* InstantiateCopy(const engine::Template& prefab,
                                        const game::Placement& placement) override;
    std::vector<std::string> loads;
    std::set<std::string> failing;

private:
    engine::AssetRegistry& registry_;
    engine::DiContainer& container_;
};

class RecordingShop : public test_support::ShopManagerDouble {
public:
    std::shared_ptr<game::ShopSaveData> GetShopData() override { return nullptr; }
    bool IsShopAvailable() override { return false; }
    void SetGroupNotificationViewed(game::ShopGroupType type, bool viewed) override {
        marks.emplace_back(type, viewed);
    }
    bool IsGroupViewed(game::ShopGroupType) override { return false; }
    engine::Event<>& OnShopNotificationViewed() override { return viewed; }
    std::vector<std::pair<game::ShopGroupType, bool>> marks;
    engine::Event<> viewed;
};

struct FreePlay final : game::IState, game::IFreePlayState {};
struct Loading final : game::IState {};

// The hub's UI with the new-feature displays, on the real popup factory, conversations,
// objective system and checkpoints.
class NewFeatureScene : public ObjectiveScene {
protected:
    NewFeatureScene();
    ~NewFeatureScene() override;

    // Only inside Construct: a display object under the UI with its starter.
    template <typename Starter>
    Starter& AddStarter(game::SpeechBubbleNewFeatureType type) {
        engine::GameObject& object = AddDisplay(type);
        engine::GameObject* starterObject = world.CreateGameObject("Starter");
        Placing(*starterObject);
        auto* starter = starterObject->AddComponent<Starter>();
        starter->popupDisplay = object.GetComponent<PopupDisplay>();
        starter->background = dimmer;
        return *starter;
    }
    engine::GameObject& AddDisplay(game::SpeechBubbleNewFeatureType type);
    // Places the registry of `ids` and `display`'s starter; `saved` are done before.
    void EnterFreePlay();
    void Settle();
    // The shown page's button.
    void Press();
    PopupWidget& Panel();
    std::string Title();
    std::string Description();
    std::string ButtonLabel();
    bool RewardsShown();

    engine::UiTestScene uiScene;
    game::testing::FakeUiManager ui{uiScene.RootCanvas()};
    game::testing::FakeSounds sounds;
    RegistryAssets assets{configs.registry, container};
    test_support::StockInventory inventory{configs.service};
    test_support::RecordingRewards rewards;
    RecordingShop shop;
    test_support::ManualCoroutineRunner runner;
    test_support::CountingStateMachine states;
    game::InstantiatorProvider instantiators{container.Instantiator()};
    EnhancerDialog* enhancerDialog = nullptr;
    engine::Ref<engine::Image> dimmer;
    PopupDisplay* display = nullptr;
};

}  // namespace objectives_test
