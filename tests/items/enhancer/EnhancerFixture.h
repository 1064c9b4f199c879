/*
 * Declares the shared base of the enhancer tests, together with fakes for unlocks, clock,
 * calculators and the widget pool. The fakes keep their state in public fields: a test sets them
 * before acting, and reads back what the code under test did to them. The fixture owns the fakes
 * and the rig by value and hands them to the container, while the widgets are reached through
 * plain pointers into the scene.
 */
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "assets/pools/IUiPool.h"
#include "engine/tasks/TaskCompletionSource.h"
#include "foundation/contracts/liveops/IFeatureUnlocks.h"
#include "items/enhancer/CharmWidget.h"
#include "items/enhancer/CharmsSlotsWidget.h"
#include "items/enhancer/EnhancerDialog.h"
#include "items/enhancer/EnhancerPages.h"
#include "items/enhancer/TrinketItemWidget.h"
#include "items/enhancer/TrinketUpgradeKinds.h"
#include "items/enhancer/TrinketsAnimations.h"
#include "items/enhancer/TrinketsCPWidget.h"
#include "items/enhancer/TrinketsGetMoreWidget.h"
#include "items/enhancer/TrinketsGuideWidgets.h"
#include "items/enhancer/TrinketsSlotsWidget.h"
#include "player/core/IPlayerCalculatorFacade.h"
#include "support/FakeSceneService.h"
#include "support/FakeTimeService.h"
#include "tests/items/trinkets/TrinketsRig.h"
#include "tests/ui/UiFixture.h"
#include "ui/controls/AnimatedTabs.h"

namespace enhancer_test {

using namespace game;

class Unlocks final : public IFeatureUnlocks {
public:
    // A feature is unlocked unless its id is in locked, so a fresh fixture has everything open and
    // a test names just what it wants shut.
    bool IsUnlocked(FeatureTypeId feature) const override { return !locked.contains(feature); }
    std::set<FeatureTypeId> locked;
};

class PausingClock final : public test_support::FakeTimeService {
public:
    // The duration is ignored and the callback is never called, so code that waits for it would
    // not go on. The flag is not a counter: two pauses followed by one resume leave it false.
    void PauseGame(float, std::function<void()>) override { paused = true; }
    void ResumeGame(float, std::function<void()>) override { paused = false; }
    bool paused = false;
};

// Totals the test sets, with the attack and health before percentages.
class Calculators final : public IPlayerCalculatorFacade,
                          public IPlayerCombatPowerCalculatorService,
                          public IPlayerHealthCalculatorService,
                          public IPlayerAttackCalculatorService {
public:
    std::int32_t GetTotalAttack() override { return attack; }
    std::int32_t GetTotalHealth() override { return health; }
    std::int32_t GetTotalCombatPower() override { return power; }
    std::int32_t GetCombatPowerFromAttack() override { return attack; }
    std::int32_t GetCombatPowerFromHealth() override { return health; }
    // One object plays the facade and the three services behind it, so a value set on it is seen
    // whichever way the code asks.
    IPlayerCombatPowerCalculatorService& CombatPowerCalculator() override { return *this; }
    IPlayerHealthCalculatorService& HealthCalculator() override { return *this; }
    IPlayerAttackCalculatorService& AttackCalculator() override { return *this; }
    std::int32_t CalculateTotalCombatPower() override { return power; }
    // One point of attack or health is worth one point of combat power, which keeps expected
    // numbers easy to work out by hand.
    std::int32_t CalculateCombatPowerFromAttack(std::int32_t value) override { return value; }
    std::int32_t CalculateCombatPowerFromHealth(std::int32_t value) override { return value; }
    bool HaveEnoughCombatPower(std::int32_t value) override { return power >= value; }
    std::int32_t CalculateCustomCombatPower(std::int32_t a, std::int32_t h) override {
        return a + h;
    }
    // Combat power here is attack plus health.
    std::int32_t CalculateCombatPowerFromCustomHealth(std::int32_t value) override {
        // Swaps one part and keeps the other: with attack 1000, a custom health of 700 gives 1700.
        return attack + value;
    }
    std::int32_t CalculateCombatPowerFromCustomAttack(std::int32_t value) override {
        return value + health;
    }
    std::int32_t CalculateTotalHealth() override { return health; }
    std::int32_t CalculateHealthWithoutPercentage() override { return health; }
    std::int32_t CalculateTotalAttack() override { return attack; }
    std::int32_t CalculateCustomAttackFlat(std::int32_t flat) override { return flat; }
    // The percentage is ignored, so a bonus given in percent does not change the attack this fake
    // reports.
    std::int32_t CalculateCustomAttackPercentage(float) override { return attack; }
    std::int32_t CalculateAttackWithoutPercentage() override { return attack; }

    std::int32_t attack = 1000;
    std::int32_t health = 500;
    // Equals attack plus health at the start, but is not derived from them. A test that changes
    // attack or health and reads the total power has to set this too.
    std::int32_t power = 1500;
};

// Makes the pooled cells and rows in the scene; with `hold` set the takes wait until Release.
class ScenePool final : public IUiPool {
public:
    using Taken = engine::Task<engine::Component*>;
    using Make = std::function<engine::Component*(const std::string& path)>;

    Taken TakeByAddress(std::string path, const ComponentKind&, engine::CancellationToken) override;
    // This and the three takes below answer with null at once. They neither look at hold nor add
    // to taken, so a request made through them leaves no trace.
    Taken TakeByReference(AssetReference, const ComponentKind&) override {
        return Taken::FromResult(nullptr);
    }
    Taken TakeWidgetByAddress(std::string, engine::Transform&, const ComponentKind&) override {
        return Taken::FromResult(nullptr);
    }
    Taken TakeWidgetByReference(AssetReference, engine::Transform&, const ComponentKind&) override {
        return Taken::FromResult(nullptr);
    }
    Taken TakeSkinPreviewOf(SkinTypeId, const ComponentKind&) override {
        return Taken::FromResult(nullptr);
    }
    void PutComponent(engine::Component* item) override;
    void Release();

    // Must be set before the first take, since calling an empty std::function throws. Tests may
    // replace it to make chosen paths fail.
    Make make;
    bool hold = false;
    // Paths in the order of the requests, repeats included, so a test can count how often
    // something was built.
    std::vector<std::string> taken;
    std::vector<engine::Component*> put;

private:
    // A take that is held back: the path to make later, and the source whose task the caller is
    // waiting on. The entry keeps the source alive until Release completes it.
    struct Waiting {
        std::string path;
        std::shared_ptr<engine::TaskCompletionSource<engine::Component*>> source;
    };
    std::vector<Waiting> waiting_;
};

// The enhancer dialog as the camp lays it out, over the real trinket services.
class EnhancerFixture : public game::testing::UiFixture {
protected:
    EnhancerFixture();
    ~EnhancerFixture() override;

    template <typename T>
    T* Add(const std::string& name, engine::RectTransform* parent) {
        // Each part gets an object of its own under the parent, so hiding one part does not hide
        // its neighbours. The pointer returned does not own the component, which belongs to the
        // scene object.
        return scene.AddRect(name, parent).gameObject()->AddComponent<T>();
    }
    engine::Image* AddImage(const std::string& name, engine::RectTransform* parent) {
        return Add<engine::Image>(name, parent);
    }
    engine::RectTransform* RectOf(engine::Component& component) const;
    CharmsSlotsWidget* AddCharmSlots(const std::string& name, engine::RectTransform* parent);
    void BuildDialog();
    void OpenDialog();
    TrinketItemWidget& Slot(TrinketType type) const;
    static bool Shown(const engine::Component* part);
    static std::string TextOf(const engine::Ref<engine::Text>& text);

    trinkets_test::TrinketsRig rig;
    Unlocks unlocks;
    PausingClock clock;
    Calculators calculators;
    ScenePool pool;
    test_support::FakeSceneService sceneService;
    // Declared after the rig and the fakes it is bound to. Members are destroyed in reverse order,
    // so the container goes first and what it refers to outlives it.
    std::unique_ptr<engine::DiContainer> scope;

    // These pointers are null until BuildDialog fills them and own nothing; the widgets belong to
    // the scene.
    EnhancerDialog* dialog = nullptr;
    AnimatedTabs* tabs = nullptr;
    TrinketsSlotsWidget* slots = nullptr;
    CharmsSlotsWidget* charmSlots = nullptr;
    EnhancementPage* enhancementPage = nullptr;
    CharmPage* charmPage = nullptr;
    EnhancementUpgradeWidget* trinketPanel = nullptr;
    CharmUpgradeWidget* charmPanel = nullptr;
    TrinketsGetMoreWidget* getMore = nullptr;
    TrinketsGuideWidget* guide = nullptr;
    TrinketsAnimations* trinketAnimations = nullptr;
    std::vector<CharmsAnimations*> charmAnimations;
};

}  // namespace enhancer_test
