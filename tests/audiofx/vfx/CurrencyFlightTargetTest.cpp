/*
 * Flies currency icons from a screen position into the header's counters and checks arrivals,
 * sounds and the counter's pop. Show is called on a standalone CurrencyFlight, while the particle
 * systems that can fly sit in the inactive children of a FlightPool, one for each currency type
 * set up here. The target comes from the header, so a test opens a screen that shows it before it
 * calls Show. Frames are then stepped by hand, and the impact and completion callbacks and the
 * recorded sounds tell what happened.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <typeindex>

#include "audiofx/vfx/CurrencyFlight.h"
#include "audiofx/vfx/FlightPool.h"
#include "engine/core/Log.h"
#include "engine/loop/FrameLoop.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Transform.h"
#include "engine/tasks/RoutineRunner.h"
#include "engine/tasks/TaskScheduler.h"
#include "engine/time/Time.h"
#include "engine/tween/TweenManager.h"
#include "liveops/BonusUpgradeDialog.h"
#include "liveops/battlepass/BattlepassDialog.h"
#include "shop/ui/ShopDialog.h"
#include "tests/ui/UiFixture.h"
#include "ui/hud/HeaderDialog.h"

namespace game {
namespace {

// The booster screen only as an open full-screen dialog: its ladder and services are no part
// of the flights.
class OpenBoosterScreen final : public BonusUpgradeDialog {
protected:
    // Calls Dialog's version directly and so steps over BonusUpgradeDialog's own opening work,
    // which would need the services this fixture does not inject. BeforeClose does the same for
    // closing.
    void BeforeOpen() override { Dialog::BeforeOpen(); }
    void OpenOver() override {}
    void BeforeClose() override { Dialog::BeforeClose(); }
};

// The scene UI's flight pool, the header with its counters and the three screens that show the
// header, on the UI fixtures.
class CurrencyFlightTarget : public testing::UiFixture {
protected:
    CurrencyFlightTarget() {
        engine::Time::ResetForTests();
        sounds.events.softCurrencyFlight = "coinsBurst";
        sounds.events.softCurrencyCount = "coinsCount";
        sounds.events.hardCurrencyFlight = "gemsBurst";
        sounds.events.hardCurrencyCount = "gemsCount";
        // The shop's, the pass's and the booster screen's own services are no part of the
        // flights: they are registered uninjected.
        shop = Uninjected<ShopDialog>("Shop");
        battlepass = Uninjected<BattlepassDialog>("Battlepass");
        // The second type is the registration key: the UI looks screens up by type index, so the
        // subclass has to be entered as BonusUpgradeDialog to stand in for it.
        bonusUpgrade = Uninjected<OpenBoosterScreen, BonusUpgradeDialog>("BonusUpgrade");
        header = &MakeDialog<HeaderDialog>("Header", false, DialogType::HUD);
        // Each pair joins an object name to a pointer to the header field that takes its counter,
        // so one loop body can create and assign all three.
        for (auto [name, field] : {std::pair{"Soft", &HeaderDialog::softCurrency},
                                   std::pair{"Hard", &HeaderDialog::hardCurrency},
                                   std::pair{"Perk", &HeaderDialog::perkCurrency}}) {
            engine::GameObject& counter = Make(
                name, [](engine::GameObject& object) { object.AddComponent<CurrencyWidget>(); },
                header->GetComponent<engine::RectTransform>());
            // Only the name starting with S gets x = 100. Hard and Perk share x = 300, so position
            // alone does not tell those two counters apart.
            counter.transform()->SetPosition({name[0] == 'S' ? 100.0f : 300.0f, 900.0f, 0.0f});
            header->*field = counter.GetComponent<CurrencyWidget>();
        }
        Make("FlightPool", [this](engine::GameObject& object) {
            object.AddComponent<FlightPool>();
            // The pool is stocked for these two types only. A test that flies another type, such
            // as soft currency, needs a child for it here first.
            for (CurrencyType type : {CurrencyType::HardCurrency, CurrencyType::PerkBooster}) {
                engine::GameObject* child =
                    scene.GetWorld().CreateGameObject("Flight", *object.transform());
                auto* system = child->AddComponent<engine::ParticleSystem>();
                engine::ParticleMainSettings main;
                main.loop = false;
                // Particles that live 100 s and have no speed of their own neither expire nor
                // drift during the longest run here, 300 frames or 5 s. Any movement or arrival is
                // therefore the flight's work.
                main.startLifetime = engine::MinMaxValue::Constant(100.0f);
                main.startSpeed = engine::MinMaxValue::Constant(0.0f);
                system->SetMain(main);
                // The burst holds 50, while the tests ask for 5 or 3 icons and expect exactly that
                // many sounds. The amount passed to Show has to win over this number.
                system->SetBurst(0, {0.0f, 50});
                auto* flight = child->AddComponent<CurrencyFlight>();
                flight->type = type;
                flight->targetSystem = system;
                flight->flySpeed = 2000.0f;
                flight->connectDistance = 5.0f;
                // Left inactive, as a pooled copy waiting to be taken would be.
                child->SetActive(false);
            }
        });
        service = Make("CurrencyFlight", [](engine::GameObject& object) {
                      object.AddComponent<CurrencyFlight>();
                  }).GetComponent<CurrencyFlight>();
    }
    // Routines, tasks and tweens live in process-wide runners and would carry over into the next
    // test. This body runs before the members and the base fixture are destroyed, so the work is
    // stopped while the world it refers to still exists.
    ~CurrencyFlightTarget() override {
        engine::RoutineRunner::Current().StopAll();
        engine::TaskScheduler::Current().Reset();
        engine::TweenManager::Current().KillAll();
        engine::Time::ResetForTests();
    }
    // Creates a full-screen dialog of type T, hides it and registers it under the type index of
    // As. As defaults to T and differs only when a subclass has to be found under its base type.
    template <typename T, typename As = T>
    T* Uninjected(const char* name) {
        auto* dialog = scene.GetWorld().CreateGameObject(name)->AddComponent<T>();
        dialog->dialogType = DialogType::Fullscreen;
        dialog->gameObject()->SetActive(false);
        ui.Register(*dialog, std::type_index(typeid(As)));
        return dialog;
    }
    int Played(const std::string& sound) const {
        return static_cast<int>(std::count(sounds.played.begin(), sounds.played.end(), sound));
    }

    engine::FrameLoop loop{scene.GetWorld()};
    ShopDialog* shop = nullptr;
    BattlepassDialog* battlepass = nullptr;
    BonusUpgradeDialog* bonusUpgrade = nullptr;
    HeaderDialog* header = nullptr;
    CurrencyFlight* service = nullptr;
};

enum class HeaderScreen { Shop, Battlepass, BonusUpgrade };

class CurrencyFlightIntoHeader : public CurrencyFlightTarget,
                                 public ::testing::WithParamInterface<HeaderScreen> {
protected:
    // Maps the test parameter to the fixture's dialog. The enumerators are all handled in the
    // switch, and the last return only gives the function a value on every path.
    Dialog& Screen() {
        switch (GetParam()) {
            case HeaderScreen::Shop:
                return *shop;
            case HeaderScreen::Battlepass:
                return *battlepass;
            case HeaderScreen::BonusUpgrade:
                return *bonusUpgrade;
        }
        return *shop;
    }
};

TEST_P(CurrencyFlightIntoHeader, GemsFlyIntoTheHeaderCounterWhichPopsOnEachArrival) {
    // The search includes inactive objects, so this compares the pool registered as current with
    // the one the fixture made, whatever its active state.
    ASSERT_EQ(FlightPool::Current(), scene.GetWorld().FindObjectOfType<FlightPool>(true));
    Screen().Open();
    int impacts = 0;
    int popsRunningAtEnd = 0;
    engine::Transform* icon = header->hardCurrency->Icon();
    service->Show(
        {500.0f, 500.0f, 0.0f}, CurrencyType::HardCurrency, 5, {}, [&] { ++impacts; },
        [&] {
            // KillTarget returns how many tweens it stopped, which makes it a counter of the pops
            // still running. It has to be asked inside the completion callback, because by the end
            // of the 300 frames the pops could have finished.
            popsRunningAtEnd = engine::TweenManager::Current().KillTarget(
                static_cast<const engine::Object*>(icon));
        });
    loop.RunFrames(300, 1.0f / 60.0f);
    EXPECT_EQ(impacts, 5);
    EXPECT_GE(popsRunningAtEnd, 1) << "the counter pops as icons land";
    // One burst sound and one count sound for each icon, not one for the whole flight.
    EXPECT_EQ(Played("gemsBurst"), 5);
    EXPECT_EQ(Played("gemsCount"), 5);
}

INSTANTIATE_TEST_SUITE_P(ScreensShowingTheHeader, CurrencyFlightIntoHeader,
                         ::testing::Values(HeaderScreen::Shop, HeaderScreen::Battlepass,
                                           HeaderScreen::BonusUpgrade));

TEST_F(CurrencyFlightTarget, WithoutAPoolNothingFliesAndTheLackIsLogged) {
    engine::LogCapture log;
    shop->Open();
    scene.GetWorld().FindObjectOfType<FlightPool>(true)->gameObject()->Destroy();
    // Destroy is given a frame to take effect before the current pool is read.
    loop.RunFrames(1, 1.0f / 60.0f);
    ASSERT_EQ(FlightPool::Current(), nullptr) << "a destroyed pool reads as none";
    int impacts = 0;
    service->Show({500.0f, 500.0f, 0.0f}, CurrencyType::HardCurrency, 5, {}, [&] { ++impacts; },
                  {});
    loop.RunFrames(60, 1.0f / 60.0f);
    // Five icons are asked for but the missing pool is reported once, and no impact is called for
    // icons that never flew.
    EXPECT_EQ(log.Count("Pool is null"), 1);
    EXPECT_EQ(impacts, 0);
    EXPECT_EQ(Played("gemsBurst"), 0);
}

// The fixture sets no sound names for perk boosters. Three icons must give three of the hard
// currency's burst sounds and none of the soft currency's.
TEST_F(CurrencyFlightTarget, PerkBoostersSoundLikeGems) {
    shop->Open();
    service->Show({500.0f, 500.0f, 0.0f}, CurrencyType::PerkBooster, 3, {}, {}, {});
    loop.RunFrames(300, 1.0f / 60.0f);
    EXPECT_EQ(Played("gemsBurst"), 3);
    EXPECT_EQ(Played("coinsBurst"), 0);
}

}  // namespace
}  // namespace game
