/*
 * Builds and tears down the world shared by the HUD tests, and implements the fakes that need more
 * than one line. The constructor resets time, loads the configuration, binds the fixture's own
 * members as instances and then builds the container, after which the Make helpers can inject
 * objects from it.
 */
#include "tests/ui/hud/HudFixture.h"

namespace game::testing {

FakeResourceStock::~FakeResourceStock() = default;

// An unknown key counts as 0, and the lookup adds no entry for it.
int FakeResourceStock::AmountOf(const std::string& key) {
    const auto found = amounts.find(key);
    return found != amounts.end() ? found->second : 0;
}

// The amount replaces the old one: two calls with 5 leave 5, not 10. It is stored before the event
// is raised, so a listener that asks AmountOf already reads the new value.
void FakeResourceStock::Change(const std::string& key, int amount) {
    amounts[key] = amount;
    changed.Raise(key);
}

FakeShopManager::~FakeShopManager() = default;

TappedShopDialog::~TappedShopDialog() = default;

TappedInventoryDialog::~TappedInventoryDialog() = default;

HudFixture::HudFixture() {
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

// This body runs before the members are destroyed, so routines, tasks and tweens stop while the
// objects they may refer to still exist. The managers are reached through Current(), so work left
// in them could run on into the next test.
HudFixture::~HudFixture() {
    engine::RoutineRunner::Current().StopAll();
    engine::TaskScheduler::Current().Reset();
    engine::TweenManager::Current().KillAll();
    engine::Time::ResetForTests();
}

AnimatedValueText& HudFixture::MakeValueText(engine::RectTransform* parent) {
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

CollectedResourceInfoWidget& HudFixture::MakeCounter(engine::RectTransform* parent) {
    CollectedResourceInfoWidget* counter = nullptr;
    engine::GameObject& object = Make(
        "Counter",
        [&](engine::GameObject& o) {
            o.AddComponent<engine::CanvasGroup>();
            counter = o.AddComponent<CollectedResourceInfoWidget>();
            counter->rectTransform = o.GetComponent<engine::RectTransform>();
            counter->canvasGroup = o.GetComponent<engine::CanvasGroup>();
            // The plus sign hangs under the counter's own rectangle, so rectTransform has to be
            // set first.
            engine::RectTransform& plus = scene.AddRect("Plus", &*counter->rectTransform);
            counter->plusSymbol = plus.gameObject();
        },
        parent);
    // Assigned once Make has returned, so the counter is already injected before it has its text.
    counter->valueText = &MakeValueText(object.GetComponent<engine::RectTransform>());
    return *counter;
}

}  // namespace game::testing
