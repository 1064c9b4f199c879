/*
 * Declares the fixture that HUD tests derive from, with fakes for the stock, the shop and the
 * screens opened by the counters. A test makes its objects through Make or the helpers built on
 * it, drives the fakes by their public fields, and reads back what they recorded. The fakes are
 * members bound into the container by instance, so the test and the injected code work on the same
 * objects.
 */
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
#include "support/ShopManagerDouble.h"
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
    ~FakeResourceStock() override;
    int AmountOf(const std::string& key) override;
    // Returns what the test put in collected; Change does not add its key there.
    std::vector<std::string> CollectedKeys() override { return collected; }
    engine::Event<const std::string&>& OnResourceChanged() override { return changed; }

    void Change(const std::string& key, int amount);

    std::map<std::string, int> amounts;
    std::vector<std::string> collected;
    engine::Event<const std::string&> changed;
};

// A shop with no save data and no group marked as viewed. Code under test must cope with the null
// record; a test can clear available to close the shop.
class FakeShopManager : public test_support::ShopManagerDouble {
public:
    ~FakeShopManager() override;
    std::shared_ptr<ShopSaveData> GetShopData() override { return nullptr; }
    bool IsShopAvailable() override { return available; }
    void SetGroupNotificationViewed(ShopGroupType, bool) override {}
    bool IsGroupViewed(ShopGroupType) override { return false; }
    engine::Event<>& OnShopNotificationViewed() override { return viewed; }
    bool available = true;
    engine::Event<> viewed;
};

// The shop and inventory screens as the counters open them.
class TappedShopDialog : public Dialog, public IShopDialog {
public:
    ~TappedShopDialog() override;
    // Records the group and leaves the dialog closed, so a test reads the calls in order from
    // groups and not from the open state.
    void OpenTo(ShopGroupType group) override { groups.push_back(group); }
    std::vector<ShopGroupType> groups;
};
class TappedInventoryDialog : public Dialog, public IInventoryDialog {
public:
    ~TappedInventoryDialog() override;
    void OpenOnResources(const std::string& key) override { resources.push_back(key); }
    std::vector<std::string> resources;
};

// A headless UI scene with the shipped configuration, a routine runner for the counts and
// fakes for the stock, the clock and the scene changes.
class HudFixture : public ::testing::Test {
protected:
    HudFixture();
    ~HudFixture() override;

    // A woken, injected object under the canvas with a rectangle and what `build` adds.
    template <typename Build>
    engine::GameObject& Make(const std::string& name, Build build,
                             engine::RectTransform* parent = nullptr) {
        engine::RectTransform* rect = nullptr;
        {
            // While this guard lives the new object is not woken. The build callback and the
            // injection therefore finish first, and components wake with their fields and
            // dependencies in place. Injection comes after build, so that it reaches the
            // components build has added.
            auto dormant = scene.GetWorld().Dormant();
            rect = &scene.AddRect(name, parent);
            build(*rect->gameObject());
            container.Instantiator().InjectGameObject(*rect->gameObject());
        }
        return *rect->gameObject();
    }

    AnimatedValueText& MakeValueText(engine::RectTransform* parent = nullptr);

    CollectedResourceInfoWidget& MakeCounter(engine::RectTransform* parent = nullptr);

    static std::string Shown(const AnimatedValueText& value) { return value.valueText->GetText(); }

    config_test::ServiceRig configs;
    // Declared ahead of hudUi and container, which are initialised from its canvas and its world;
    // members are made in declaration order.
    engine::UiTestScene scene;
    FakeSounds sounds;
    FakeResourceStock stock;
    FakeShopManager shop;
    FakeUiManager hudUi{scene.RootCanvas()};
    // The shop's type id comes first and the inventory's second; swapped, a tap would look for the
    // wrong screen.
    std::shared_ptr<CounterTapDialogs> tapDialogs =
        std::make_shared<CounterTapDialogs>(CounterTapDialogs{
            DialogTypeId::Of<TappedShopDialog>(), DialogTypeId::Of<TappedInventoryDialog>()});
    MapTypeProvider mapType;
    test_support::FakeTimeService time;
    test_support::FakeSceneService scenes;
    // Kept last, so it is destroyed first, while the instances bound into it are still alive.
    engine::DiContainer container{scene.GetWorld()};
};

}  // namespace game::testing
