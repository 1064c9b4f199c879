#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "assets/IAssets.h"
#include "engine/assets/AssetLoadError.h"
#include "engine/di/DiContainer.h"
#include "engine/scenefile/Template.h"
#include "engine/schema/TypeRegistry.h"
#include "engine/tasks/Waits.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTestScene.h"
#include "flow/factories/UiFactory.h"
#include "minigames/games/circuit/CircuitWidget.h"
#include "minigames/games/circuit/PieceRotatingMinigameWidget.h"
#include "support/FakeLocalization.h"
#include "support/FakeSceneService.h"
#include "support/FakeShopManager.h"
#include "support/FakeTradeService.h"
#include "support/KeyedStock.h"
#include "support/NoAssets.h"
#include "support/QuietAnalytics.h"
#include "support/QuietRewarded.h"
#include "support/QuietWatchedAds.h"
#include "support/RecordingPaidDialogs.h"
#include "support/TaskFailure.h"
#include "tests/config/ConfigTestSupport.h"
#include "tests/ui/UiFixture.h"

namespace game::testing {

// An asset service over templates held in memory. Loads take a frame and are recorded with
// their category and whether their token could cancel them; a copy is a rectangle named after
// its address with what the address's maker adds, placed as asked and injected.
class FakeTemplateAssets : public test_support::NoAssets {
public:
    struct Load {
        std::string key;
        std::string category;
        bool cancellable;
    };
    struct Copy {
        std::string address;
        Placement placement;
    };

    FakeTemplateAssets(engine::World& world, engine::IInstantiator& instantiator);
    ~FakeTemplateAssets() override;

    // A template at the address whose copies carry a T, with its rectTransform field (when it
    // has one) set to the copy's own rectangle.
    template <typename T>
    void Holds(const std::string& address) {
        Holds(address,
              std::make_shared<const engine::Template>(address, std::vector<engine::NodeSpec>{}));
        makers_[address] = [](engine::GameObject& object) {
            T* component = object.AddComponent<T>();
            if constexpr (requires { component->rectTransform; }) {
                component->rectTransform = dynamic_cast<engine::RectTransform*>(object.transform());
            }
        };
    }
    // A parsed template whose copies carry a board.
    void HoldsBoard(const std::string& address, const engine::TypeRegistry& types,
                    const std::string& json, const std::string& label);

    engine::Task<engine::LoadedAsset> LoadUntypedAsync(std::string key, std::string category,
                                                       engine::CancellationToken token) override;

    // The catalog lists every address but those marked absent; loads of what it does not
    // hold still fail.
    bool Contains(std::string_view key) override { return !absent.contains(std::string(key)); }

    std::vector<std::string> GetAssetsAddresses(std::string_view withLabel,
                                                std::optional<std::type_index>) override;

    engine::GameObject* InstantiateCopy(const engine::Template& prefab,
                                        const Placement& placement) override;

    std::vector<Load> loads;
    std::vector<std::string> labelRequests;
    std::set<std::string> absent;
    std::vector<Copy> copies;

private:
    void Holds(const std::string& address, std::shared_ptr<const engine::Template> prefab) {
        templates_[address] = std::move(prefab);
    }

    engine::World& world_;
    engine::IInstantiator& instantiator_;
    std::map<std::string, std::shared_ptr<const engine::Template>> templates_;
    std::map<std::string, std::function<void(engine::GameObject&)>> makers_;
    std::map<std::string, std::vector<std::string>> labels_;
};

// A UI factory over the fake assets in a headless UI scene whose container binds what the
// created widgets, buttons and dialogs are injected with.
class UiFactoryFixture : public ::testing::Test {
protected:
    UiFactoryFixture();
    ~UiFactoryFixture() override;

    template <typename T>
    void Settle(const engine::Task<T>& task, int maxFrames = 10) {
        for (int i = 0; i < maxFrames && !task.IsDone(); ++i) {
            scene.Step();
        }
        ASSERT_TRUE(task.IsDone());
    }

    template <typename T>
    T Finish(const engine::Task<T>& task) {
        Settle(task);
        return task.Result();
    }

    template <typename T>
    static std::string FailureOf(const engine::Task<T>& task) {
        return test_support::FailureOf(task);
    }

    engine::UiTestScene scene;
    FakeSounds sounds;
    FakeUiManager ui;
    // What the trade rows are injected with.
    config_test::ServiceRig configs;
    test_support::FakeTradeService trades;
    test_support::KeyedStock stock;
    test_support::FakeSceneService scenes;
    test_support::FakeLocalization texts;
    test_support::QuietRewarded rewarded;
    test_support::RecordingPaidDialogs paidDialogs;
    test_support::SwitchedPremium premium;
    // What the paid buttons are injected with.
    test_support::FakeShopManager shop;
    test_support::QuietWatchedAds watchedAds;
    test_support::QuietAnalytics analytics;
    engine::DiContainer container;
    FakeTemplateAssets assets{scene.GetWorld(), container.Instantiator()};
    UiFactory factory{assets};
};

}  // namespace game::testing
