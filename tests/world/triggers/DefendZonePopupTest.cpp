/*
 * Follows one popup from its click to a finished zone, using the real display, bridge, starter and
 * zone with fakes for the services around them. The constructor parses a popup template, injects
 * the popup's object from a container, lets the world wake and raises the proximity event that
 * should show the popup. From there the button starts the zone, and the starter answers the zone's
 * events by switching the trigger object: off during a run, on after one is given up, off for good
 * after completion.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "engine/di/DiContainer.h"
#include "engine/scene/World.h"
#include "engine/scenefile/Template.h"
#include "engine/schema/TypeRegistry.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTestScene.h"
#include "foundation/contracts/ui/IUIManager.h"
#include "foundation/contracts/world/IPlayerProximityTrigger.h"
#include "foundation/scenes/ISceneService.h"
#include "foundation/scenes/InstantiatorProvider.h"
#include "support/FakeSceneService.h"
#include "ui/UiFixture.h"
#include "ui/core/Button.h"
#include "ui/popups/ModularPopupBridge.h"
#include "ui/popups/ModularPopupDisplay.h"
#include "ui/popups/ModularPopupKinds.h"
#include "ui/popups/ModularPopupStartDefendZone.h"
#include "world/triggers/DefendZone.h"

namespace game {
namespace {

// The test raises the enter event by hand, so no collider or player is needed; asked directly, it
// reports nobody inside.
class Proximity : public engine::Component, public IPlayerProximityTrigger {
public:
    engine::Event<>& OnEnterTrigger() override { return enter; }
    engine::Event<>& OnExitTrigger() override { return exit; }
    bool PlayerInTrigger() const override { return false; }
    engine::Event<> enter;
    engine::Event<> exit;
};

// The description adds no fields, so a template can name this type without giving it any settings.
class Label : public engine::Text {
public:
    static void Describe(engine::Schema<Label>&) {}
};

std::shared_ptr<const engine::Template> GatePopupTemplate() {
    // Shared by all calls and kept alive after them; the check below makes sure the types are
    // registered only the first time.
    static engine::TypeRegistry types;
    if (types.Find("Button") == nullptr) {
        types.Register<Button>("Button");
        types.Register<Label>("Label");
        types.Register<DefaultBaseModularPopup>("DefaultBaseModularPopup");
    }
    // The popup's primaryButton refers to the id "b", which is the Button component on the child
    // object. That link is what lets the test click through the popup.
    const std::string json = R"({"objects": [{"name": "Popup", "components": [
        {"type": "DefaultBaseModularPopup", "fields": {"primaryButton": {"ref": "b"}}}],
        "children": [{"name": "Button", "components": [{"type": "Label"},
                                                       {"type": "Button", "id": "b"}]}]}]})";
    engine::TemplateParseResult parsed = engine::ParseTemplate(json, "Popup.json", {&types});
    // A failed parse is reported with its error but does not stop the function; the test's own
    // null check on the popup comes later.
    EXPECT_TRUE(parsed.Ok()) << parsed.error;
    return parsed.value;
}

// A popup that starts a real zone standing apart from it, as a scene places them: the popup's
// object carries the display, the bridge and the starter; its trigger is an object of its own.
class DefendZonePopupTest : public ::testing::Test {
protected:
    DefendZonePopupTest() : ui(scene.RootCanvas()) {
        container.Bind<IUIManager>().To<testing::FakeUiManager>().FromInstance(ui);
        container.Bind<ISceneService>().To<test_support::FakeSceneService>().FromInstance(scenes);
        container.Bind<ISounds>().To<testing::FakeSounds>().FromInstance(sounds);
        container.Bind<InstantiatorProvider>().FromInstance(provider);
        container.Build();
        engine::World& world = scene.GetWorld();
        // Optional, so that the scope can be ended in the middle of the constructor rather than at
        // its closing brace.
        std::optional<engine::World::DormantScope> dormant(world);
        zone = world.CreateGameObject("Zone")->AddComponent<DefendZone>();
        barrier = world.CreateGameObject("Barrier");
        zone->objectsToDisableWhenCompleted = {barrier};
        triggerObject = world.CreateGameObject("PopupTrigger");
        auto* trigger = triggerObject->AddComponent<Proximity>();
        engine::GameObject* object = world.CreateGameObject("ZoneStart");
        auto* display = object->AddComponent<ModularPopupDisplay>();
        display->playerProximityTrigger = trigger;
        display->popupPrefab = engine::AssetRef<engine::Template>("Popup", GatePopupTemplate());
        object->AddComponent<ModularPopupBridge>();
        starter = object->AddComponent<ModularPopupStartDefendZone>();
        starter->defendZone = zone;
        starter->modularPopupTrigger = triggerObject;
        // Only the popup's object gets services from the container. The zone, the barrier and the
        // trigger object are used without injection.
        container.Instantiator().InjectGameObject(*object);
        // The components wake here, after injection. Waking them earlier would run them without
        // their services, and the popup is read only once this is done.
        dormant.reset();
        // Null if the display made no popup or one of another type, which the test checks before
        // using it.
        popup = dynamic_cast<DefaultBaseModularPopup*>(display->ModularPopup());
        trigger->enter.Raise();
    }

    engine::UiTestScene scene;
    testing::FakeUiManager ui;
    test_support::FakeSceneService scenes;
    testing::FakeSounds sounds;
    // Must stay above the provider, which is built from this container's instantiator.
    engine::DiContainer container{scene.GetWorld()};
    InstantiatorProvider provider{container.Instantiator()};
    DefendZone* zone = nullptr;
    engine::GameObject* barrier = nullptr;
    engine::GameObject* triggerObject = nullptr;
    ModularPopupStartDefendZone* starter = nullptr;
    DefaultBaseModularPopup* popup = nullptr;
};

// The zone ends its run before it completes; the trigger must end off, and the completion be
// told once however often it is forced.
TEST_F(DefendZonePopupTest, TheZoneRunsFromTheClickAndItsCompletionLeavesThePopupOffAndIsToldOnce) {
    ASSERT_NE(popup, nullptr);
    int completions = 0;
    // Declared after the counter it refers to, so it is unsubscribed before the counter goes away.
    const engine::ScopedSubscription heard(starter->OnComplete(), [&] { ++completions; });
    ASSERT_TRUE(popup->gameObject()->ActiveSelf());
    popup->primaryButton->ForceClick();
    EXPECT_TRUE(zone->IsActive());
    EXPECT_FALSE(popup->gameObject()->ActiveSelf());
    EXPECT_FALSE(triggerObject->ActiveSelf()) << "no popup while the zone runs";

    zone->Deactivate();
    EXPECT_TRUE(triggerObject->ActiveSelf()) << "a run given up offers the popup again";
    // Started directly this time, not by a click, so the trigger has to follow the zone's own
    // activation and not just the button.
    zone->Activate();
    ASSERT_FALSE(triggerObject->ActiveSelf());

    // Ending the run switches the trigger on, as the deactivation above showed, so the completion
    // that follows has to switch it off again.
    zone->AutoComplete();
    EXPECT_FALSE(triggerObject->ActiveSelf());
    EXPECT_FALSE(barrier->ActiveSelf());
    EXPECT_EQ(completions, 1);
    // Completion is now forced from both sides, the starter's and the zone's, and the count must
    // stay at 1.
    starter->Complete();
    zone->AutoComplete();
    EXPECT_FALSE(triggerObject->ActiveSelf());
    EXPECT_EQ(completions, 1);
}

}  // namespace
}  // namespace game
