/*
 * Runs the HUD button over a player wearing an ultimate and checks what it shows: its alpha, its
 * text, its action bar and its state. SpawnWithButton has to come first, because it makes the
 * player, wires the button's parts by hand and reports the spawn. The tests then click, or
 * register a use directly on the player's ultimate, step time with Frame and RunFor, and read the
 * result through the small accessors. State carries over from step to step within a test, so the
 * order of the steps matters.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "player/combat/UltimateWeaponButton.h"
#include "tests/player/combat/UltimateFixture.h"
#include "ui/core/Button.h"

namespace game {
namespace {

// The HUD button over a player wearing an ultimate, told of the spawn as the spawner tells it.
class UltimateButton : public ultimate_test::UltimateFixture {
protected:
    // Finish the configuration, and any template it names, before calling this: the player is made
    // here already wearing it.
    UltimateWeaponButton& SpawnWithButton(std::shared_ptr<const EquipmentConfig> kind) {
        PlayerWith(std::move(kind));
        engine::GameObject* object = scene.GetWorld().CreateGameObject("UltimateButton");
        {
            // The scope closes only after the fields are wired and the object is injected, so Init
            // below works on a complete button.
            auto dormant = scene.GetWorld().Dormant();
            button = object->AddComponent<UltimateWeaponButton>();
            button->canvasGroup = object->AddComponent<engine::CanvasGroup>();
            button->cooldownText = object->AddComponent<engine::Text>();
            button->readySE = "ready";
            engine::GameObject* part =
                scene.GetWorld().CreateGameObject("Parts", *object->transform());
            button->activationButton = part->AddComponent<Button>();
            button->cooldownFillImage = part->AddComponent<engine::Image>();
            engine::GameObject* action =
                scene.GetWorld().CreateGameObject("Action", *object->transform());
            button->actionFillImage = action->AddComponent<engine::Image>();
            container.Instantiator().InjectGameObject(*object);
        }
        button->Init(nullptr, ui);
        button->OnDialogOpen();
        gameplay.spawner.SpawnAt(engine::Vector3::zero);
        // Gives the button time to fade in: tests read a full alpha and the Ready state straight
        // after this call.
        Frames(30);
        return *button;
    }
    // Raises the event directly, with no pointer involved, so even a hidden button receives the
    // click and has to refuse it itself.
    void Click() {
        button->activationButton->OnClick.Raise();
        Frame();
    }
    float Alpha() const { return button->canvasGroup->Alpha(); }
    std::string Text() const { return button->cooldownText->GetText(); }
    float ActionFill() const { return button->actionFillImage->FillAmount(); }

    // Null until SpawnWithButton has run; Click and the readers dereference it unchecked.
    UltimateWeaponButton* button = nullptr;
    engine::LogCapture log;
};

TEST_F(UltimateButton, ItShowsInAnExpeditionWithAnUltimateAndHidesInTheHubOutOfCombat) {
    SpawnWithButton(grenade);
    struct Case {
        MapType map;
        bool shown;
    };
    for (const Case c : {Case{MapType::Expedition, true}, Case{MapType::CampHub, false},
                         Case{MapType::TutorialZone, false}}) {
        mapType.SetMapType(c.map);
        // The input is on in each case, so the map alone decides whether the button shows.
        input.Toggle(true);
        Frames(30);
        EXPECT_EQ(Alpha() > 0.99F, c.shown) << static_cast<int>(c.map);
        // A click here would arm the grenade, and the hub cases that follow expect nothing armed.
        if (c.map == MapType::Expedition) {
            continue;
        }
        Click();
        EXPECT_FALSE(Ultimate().UltimateWeaponActivated()) << "a click in a hub does nothing";
    }
    // Back on the map where the button showed, so the input is the one reason left for hiding.
    mapType.SetMapType(MapType::Expedition);
    input.Toggle(false);
    Frames(30);
    EXPECT_LT(Alpha(), 0.01F) << "hidden while the input is off";
}

// An adrenaline of ten seconds counts its active time down, then its cooldown, pops and is
// ready again with the ready sound.
TEST_F(UltimateButton, AnAdrenalineCountsItsActiveTimeThenItsCooldownThenPopsToReady) {
    SpawnWithButton(adrenaline);
    ASSERT_EQ(button->CurrentState(), UltimateButtonState::Ready);
    EXPECT_GT(Alpha(), 0.99F);
    Click();
    EXPECT_EQ(button->CurrentState(), UltimateButtonState::TimeActive);
    EXPECT_EQ(Text(), "10");
    const float fullFill = ActionFill();
    RunFor(1.0F);
    EXPECT_EQ(Text(), "9");
    EXPECT_LT(ActionFill(), fullFill);
    EXPECT_NEAR(ActionFill(), 0.9F, 0.02F);

    // 1.0 + 9.1 = 10.1 s, just past the ten active seconds; about 19.9 s of cooldown remain, which
    // the text still shows as 20.
    RunFor(9.1F);
    EXPECT_EQ(button->CurrentState(), UltimateButtonState::Cooldown);
    EXPECT_EQ(Text(), "20");
    EXPECT_EQ(ActionFill(), 0.0F);
    Click();
    EXPECT_EQ(button->CurrentState(), UltimateButtonState::Cooldown) << "not clickable";

    // 30.1 s in all against 10 + 20 = 30, so this lands inside the brief Active state between the
    // cooldown and Ready; the next 0.35 s outlast it.
    RunFor(20.0F);
    EXPECT_EQ(button->CurrentState(), UltimateButtonState::Active);
    RunFor(0.35F);
    EXPECT_EQ(button->CurrentState(), UltimateButtonState::Ready);
    // Compares the whole list, so the sound must not have played when the button first became
    // ready after the spawn.
    EXPECT_EQ(sounds.played, (std::vector<std::string>{"ready"}));
    EXPECT_EQ(Text(), "");
}

// A drone's active bar stays full with no number until its first shot; the player's death
// turns the button to its cooldown.
TEST_F(UltimateButton, ADronesBarIsHeldFullWithoutANumberAndDeathTurnsTheButtonToCooldown) {
    assets.templates["Drone"] = ultimate_test::EmptyTemplate("Drone");
    drone->dronePrefab = "Drone";
    SpawnWithButton(drone);
    // Drops what the setup logged, so the error found below comes from the click.
    log.Clear();
    Click();
    // The empty template carries no drone: the use is refused with no cooldown.
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "has no Drone component"));
    EXPECT_EQ(CooldownLeft(), 0.0F);

    // No drone flies here: registering the use and raising the start event by hand is what has to
    // bring the button to TimeActive.
    Ultimate().RegisterUltimateUsed(100.0F, 2.0F);
    Ultimate().OnUltimateAttackStart().Raise();
    RunFor(1.0F);
    EXPECT_EQ(button->CurrentState(), UltimateButtonState::TimeActive);
    EXPECT_EQ(ActionFill(), 1.0F);
    EXPECT_EQ(Text(), "");

    facade.ApplyDamage(DamageArgs(1000000, nullptr, PlayerBehaviour::Instance()));
    Frame();
    EXPECT_EQ(button->CurrentState(), UltimateButtonState::Cooldown);
}

}  // namespace
}  // namespace game
