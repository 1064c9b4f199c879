/*
 * Builds a small scene in which a popup display can be driven and inspected by tests, with
 * dependency bindings pointing at test-held instances. The constructor binds those instances,
 * registers component types and creates the inactive dialog and dimmer. A test then calls
 * AddDisplay, raises the free-play state through EnterFreePlay, and reads or presses the resulting
 * popup through the accessors at the end. Asset requests go through RegistryAssets, which records
 * keys and can refuse chosen ones. Asynchronous work advances when Settle runs the scheduler's
 * continuations.
 */
#include "tests/objectives/popups/NewFeatureFixture.h"

#include <exception>

#include "engine/scene/GameObject.h"
#include "engine/tasks/TaskScheduler.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "objectives/ObjectiveTypes.h"
#include "objectives/popups/PopupFactory.h"
#include "ui/core/Button.h"
#include "ui/widgets/AvatarWidget.h"

// The scene files' forms of the engine's UI pieces the shipped panel uses, as the game
// registers them.
namespace engine {
static void Describe(Schema<RectTransform>& s) {
    s.Computed("anchoredPosition", &RectTransform::AnchoredPosition,
               &RectTransform::SetAnchoredPosition);
    s.Computed("sizeDelta", &RectTransform::SizeDelta, &RectTransform::SetSizeDelta);
}
// Both schemas stay empty, so these overloads describe no properties for Image or Text.
static void Describe(Schema<Image>&) {}
static void Describe(Schema<Text>&) {}
}  // namespace engine

namespace objectives_test {

// The returned task is already completed or failed, and a load error travels inside it instead of
// being thrown at the caller. The second string and the cancellation token are ignored.
engine::Task<engine::LoadedAsset> RegistryAssets::LoadUntypedAsync(std::string key, std::string,
                                                                   engine::CancellationToken) {
    // Recorded before the outcome is known, so loads also lists requests that fail and repeats a
    // key requested twice.
    loads.push_back(key);
    // A key in failing never reaches the registry. For key "A" the task's error reads "A": held
    // back by the test, with the key in quotes.
    engine::AssetLoadResult loaded = failing.contains(key)
                                         ? engine::AssetLoadResult{{}, "held back by the test"}
                                         : registry_.TryLoad(key);
    if (!loaded.Ok()) {
        return engine::Task<engine::LoadedAsset>::FromException(
            std::make_exception_ptr(engine::AssetLoadError("\"" + key + "\": " + loaded.error)));
    }
    return engine::Task<engine::LoadedAsset>::FromResult(std::move(loaded.asset));
}

// Of the placement, only the parent is used.
engine::GameObject* RegistryAssets::InstantiateCopy(const engine::Template& prefab,
                                                    const game::Placement& placement) {
    engine::InstantiateOptions options;
    options.parent = placement.parent;
    engine::GameObject* copy = container_.Instantiator().InstantiatePrefab(prefab, options);
    // Cuts the name at the last "(Clone)": for "Panel(Clone)" rfind gives 5, leaving "Panel".
    // Without that marker rfind gives npos and substr keeps the whole name.
    copy->SetName(copy->Name().substr(0, copy->Name().rfind("(Clone)")));
    return copy;
}

NewFeatureScene::NewFeatureScene()
    : ObjectiveScene([this](engine::DiContainer& c) {
          c.Bind<IUIManager>().To<game::testing::FakeUiManager>().FromInstance(ui);
          c.Bind<ISounds>().To<game::testing::FakeSounds>().FromInstance(sounds);
          c.Bind<IAssets>().To<RegistryAssets>().FromInstance(assets);
          c.Bind<IInventory>().To<test_support::StockInventory>().FromInstance(inventory);
          c.Bind<IRewardService>().To<test_support::RecordingRewards>().FromInstance(rewards);
          c.Bind<IShopManager>().To<RecordingShop>().FromInstance(shop);
          c.Bind<ICoroutineRunner>().To<test_support::ManualCoroutineRunner>().FromInstance(runner);
          c.Bind<IGameStateMachine>().To<test_support::CountingStateMachine>().FromInstance(states);
          c.Bind<InstantiatorProvider>().FromInstance(instantiators);
          c.BindInterfacesTo<PopupFactory>();
      }) {
    // The type registry is global, so a function-local static runs the registration once per
    // process, however many fixtures are constructed.
    static const bool registered = [] {
        engine::TypeRegistry& types = engine::TypeRegistry::Global();
        RegisterObjectiveTypes(types);
        // The UI parts of the shipped templates; the scene composition registers them too.
        types.Register<engine::RectTransform>("RectTransform");
        types.Register<engine::Image>("Image");
        types.Register<engine::Text>("Text");
        types.Register<Button>("Button");
        types.Register<AvatarWidget>("AvatarWidget");
        return true;
    }();
    (void)registered;
    configs.service.Load();
    engine::RectTransform& rect = uiScene.AddRect("EnhancerDialog");
    rect.gameObject()->AddComponent<engine::CanvasGroup>();
    enhancerDialog = rect.gameObject()->AddComponent<EnhancerDialog>();
    rect.gameObject()->SetActive(false);
    ui.Register(*enhancerDialog);
    engine::GameObject* background = world.CreateGameObject("Dimmer");
    dimmer = background->AddComponent<engine::Image>();
    background->SetActive(false);
}

// The panel stops its close routine when destroyed, so the scene goes before the runner.
NewFeatureScene::~NewFeatureScene() {
    for (engine::Scene* scene : world.LoadedScenes()) {
        // The roots are held in a local vector, so the loop doesn't depend on the scene's own list
        // while objects are being destroyed.
        const std::vector<engine::GameObject*> roots = scene->RootObjects();
        for (engine::GameObject* root : roots) {
            root->Destroy();
        }
    }
}

// Each call overwrites display, so Panel and the readers built on it follow the most recently
// added one.
engine::GameObject& NewFeatureScene::AddDisplay(game::SpeechBubbleNewFeatureType type) {
    engine::GameObject* object = world.CreateGameObject("PopupDisplay");
    Placing(*object);
    display = object->AddComponent<PopupDisplay>();
    display->newFeatureType = type;
    display->popupTemplate = AssetReference(std::string(kPanelTemplate));
    return *object;
}

void NewFeatureScene::EnterFreePlay() {
    // The event receives a raw pointer; this shared_ptr keeps the state alive until the function
    // returns, including the continuations run by Settle.
    auto state = std::make_shared<FreePlay>();
    states.OnStateEnter().Raise(state.get());
    Settle();
}

void NewFeatureScene::Settle() {
    // Work queued by one pass can be picked up by a later one. The fixed count ends the loop even
    // if continuations keep queueing more.
    for (int step = 0; step < 8; ++step) {
        engine::TaskScheduler::Current().RunContinuations();
    }
}

void NewFeatureScene::Press() {
    // A failed ASSERT returns from Press only, not from the calling test. The null check must come
    // first because the next line dereferences the button.
    ASSERT_NE(Panel().button.Get(), nullptr);
    ASSERT_TRUE(Panel().button->gameObject()->ActiveSelf()) << "the page shows no button";
    Panel().button->ForceClick();
    Settle();
}

// Requires an earlier AddDisplay and an existing popup, since both pointers are dereferenced
// unchecked.
PopupWidget& NewFeatureScene::Panel() {
    return *display->Popup();
}

// A hidden title reads as an empty string whatever text it still holds, so an empty result can
// mean either hidden or blank.
std::string NewFeatureScene::Title() {
    engine::Text* title = Panel().titleText.Get();
    return title->gameObject()->ActiveSelf() ? title->GetText() : "";
}

std::string NewFeatureScene::Description() {
    engine::Text* text = Panel().descriptionText.Get();
    return text->gameObject()->ActiveSelf() ? text->GetText() : "";
}

std::string NewFeatureScene::ButtonLabel() {
    Button* button = Panel().button.Get();
    return button->gameObject()->ActiveSelf() ? button->GetText() : "";
}

bool NewFeatureScene::RewardsShown() {
    return Panel().rewardsImage->gameObject()->ActiveSelf();
}

}  // namespace objectives_test
