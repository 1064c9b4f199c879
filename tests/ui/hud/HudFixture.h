#pragma once

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/di/DiContainer.h"
#include "engine/scene/GameObject.h"
#include "engine/tasks/RoutineRunner.h"
#include "engine/tasks/TaskScheduler.h"
#include "engine/time/Time.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTestScene.h"
#include "foundation/contracts/items/IInventoryDialog.h"
#include "foundation/contracts/items/IResourceStock.h"
#include "foundation/contracts/shop/IShopDialog.h"
#include "foundation/contracts/shop/IShopManager.h"
#include "foundation/contracts/world/MapTypeProvider.h"
#include "foundation/frame/CoroutineRunner.h"
#include "tests/config/ConfigTestSupport.h"
#include "tests/support/FakeSceneService.h"
#include "tests/support/FakeTimeService.h"
#include "ui/UiFixture.h"
#include "ui/hud/AnimatedValueText.h"
#include "ui/hud/CollectedResourceInfoWidget.h"
#include "ui/hud/CounterTapDialogs.h"

namespace game::testing {

// Amounts the test sets; Change raises the change event the way a gain or spend does.
class FakeResourceStock : public IResourceStock {
public:
    int AmountOf(const std::string& key) override {
        const auto found = amounts.find(key);
        return found != amounts.end() ? found->second : 0;
    }
    std::vector<std::string> CollectedKeys() override { return collected; }
    engine::Event<const std::string&>& OnResourceChanged() override { return changed; }

    void Change(const std::string& key, int amount) {
        amounts[key] = amount;
        changed.Raise(key);
    }

    std::map<std::string, int> amounts;
    std::vector<std::string> collected;
    engine::Event<const std::string&> changed;
};

class FakeShopManager : public IShopManager {
public:
    std::shared_ptr<ShopSaveData> GetShopData() override { return nullptr; }
    bool IsShopAvailable() override { return available; }
    bool available = true;
};

// The shop and inventory screens as the counters open them.
class TappedShopDialog : public Dialog, public IShopDialog {
public:
    void OpenTo(ShopGroupType group) override { groups.push_back(group); }
    std::vector<ShopGroupType> groups;
};
class TappedInventoryDialog : public Dialog, public IInventoryDialog {
public:
    void OpenOnResources(const std::string& key) override { resources.push_back(key); }
    std::vector<std::string> resources;
};

// A headless UI scene with the shipped configuration, a routine runner for the counts and
// fakes for the stock, the clock and the scene changes.
class HudFixture : public ::testing::Test {
protected:
    HudFixture() {
        engine::Time::ResetForTests();
        configs.service.Load();
        container.Bind<IConfigsService>().To<ConfigsService>().FromInstance(configs.service);
        container.Bind<IResourceStock>().To<FakeResourceStock>().FromInstance(stock);
        container.Bind<MapTypeProvider>().FromInstance(mapType);
        container.Bind<ITimeService>().To<test_support::FakeTimeService>().FromInstance(time);
        container.Bind<ISceneService>().To<test_support::FakeSceneService>().FromInstance(scenes);
        container.Bind<ISounds>().To<FakeSounds>().FromInstance(sounds);
        container.Bind<IShopManager>().To<FakeShopManager>().FromInstance(shop);
        container.Bind<IUIManager>().To<FakeUiManager>().FromInstance(hudUi);
        container.Bind<CounterTapDialogs>().FromInstance(tapDialogs);
        container.BindInterfacesAndSelfTo<CoroutineRunner>()
            .FromNewComponentOnNewGameObject()
            .NonLazy();
        container.Build();
    }
    ~HudFixture() override {
        engine::RoutineRunner::Current().StopAll();
        engine::TaskScheduler::Current().Reset();
        engine::TweenManager::Current().KillAll();
        engine::Time::ResetForTests();
    }

    // A woken, injected object under the canvas with a rectangle and what `build` adds.
    template <typename Build>
    engine::GameObject& Make(const std::string& name, Build build,
                             engine::RectTransform* parent = nullptr) {
        engine::RectTransform* rect = nullptr;
        {
            auto dormant = scene.GetWorld().Dormant();
            rect = &scene.AddRect(name, parent);
            build(*rect->gameObject());
            container.Instantiator().InjectGameObject(*rect->gameObject());
        }
        return *rect->gameObject();
    }

    AnimatedValueText& MakeValueText(engine::RectTransform* parent = nullptr) {
        AnimatedValueText* value = nullptr;
        Make(
            "Value",
            [&](engine::GameObject& object) {
                value = object.AddComponent<AnimatedValueText>();
                value->valueText = object.AddComponent<engine::Text>();
            },
            parent);
        return *value;
    }

    CollectedResourceInfoWidget& MakeCounter(engine::RectTransform* parent = nullptr) {
        CollectedResourceInfoWidget* counter = nullptr;
        engine::GameObject& object = Make(
            "Counter",
            [&](engine::GameObject& o) {
                o.AddComponent<engine::CanvasGroup>();
                counter = o.AddComponent<CollectedResourceInfoWidget>();
                counter->rectTransform = o.GetComponent<engine::RectTransform>();
                counter->canvasGroup = o.GetComponent<engine::CanvasGroup>();
                engine::RectTransform& plus = scene.AddRect("Plus", &*counter->rectTransform);
                counter->plusSymbol = plus.gameObject();
            },
            parent);
        counter->valueText = &MakeValueText(object.GetComponent<engine::RectTransform>());
        return *counter;
    }

    static std::string Shown(const AnimatedValueText& value) { return value.valueText->GetText(); }

    config_test::ServiceRig configs;
    engine::UiTestScene scene;
    FakeSounds sounds;
    FakeResourceStock stock;
    FakeShopManager shop;
    FakeUiManager hudUi{scene.RootCanvas()};
    std::shared_ptr<CounterTapDialogs> tapDialogs =
        std::make_shared<CounterTapDialogs>(CounterTapDialogs{
            DialogTypeId::Of<TappedShopDialog>(), DialogTypeId::Of<TappedInventoryDialog>()});
    MapTypeProvider mapType;
    test_support::FakeTimeService time;
    test_support::FakeSceneService scenes;
    engine::DiContainer container{scene.GetWorld()};
};

}  // namespace game::testing
