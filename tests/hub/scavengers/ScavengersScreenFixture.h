/*
 * Sets up a UI test fixture together with the doubles it hands to the code under test. The doubles
 * answer from plain public fields and record calls as counters or lists, so a test sets a flag,
 * acts through the dialog and reads the result back. The fixture owns them by value beside the
 * scavenger services, and Pools keeps a reference back to the fixture that holds it. Members are
 * built in declaration order, and several take earlier ones as arguments, so that order is part of
 * the setup.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "assets/pools/IUiPool.h"
#include "engine/di/DiContainer.h"
#include "engine/ui/UiTestScene.h"
#include "foundation/contracts/shop/IOfferFacade.h"
#include "hub/garage/GarageProgressService.h"
#include "hub/scavengers/ui/ScavengersDialog.h"
#include "hub/scavengers/ui/ScavengersIdleLootButton.h"
#include "hub/scavengers/ui/ScavengersIdleLootWidget.h"
#include "hub/scavengers/ui/ScavengersLevelWidget.h"
#include "hub/scavengers/ui/ScavengersLootPage.h"
#include "hub/scavengers/ui/ScavengersObjectiveWidget.h"
#include "hub/scavengers/ui/ScavengersUpgradePage.h"
#include "support/FakeStore.h"
#include "support/RecordingRewards.h"
#include "tests/hub/garage/GarageSceneFixture.h"
#include "tests/hub/scavengers/ScavengersRig.h"
#include "tests/ui/UiFixture.h"
#include "ui/widgets/IItemWidgetUiPool.h"

namespace scavengers_test {

// Time that counts its pauses and resumes.
class PausingClock : public test_support::FakeTimeService {
public:
    // Both arguments are dropped, so a callback passed here or to ResumeGame is never run. Code
    // that waits for that callback does not continue under this clock.
    void PauseGame(float, std::function<void()>) override { ++pauses; }
    void ResumeGame(float, std::function<void()>) override { ++resumes; }
    int pauses = 0;
    int resumes = 0;
};

// Texts as their keys followed by their values, so a test sees both.
class ValueTexts : public test_support::FakeLocalization {
public:
    // Null values are skipped without leaving a gap: key "LEVEL" with the values "3", null and "7"
    // gives "LEVEL 3 7".
    std::string GetLocalizedString(const std::string& key, const TextValues& values) override {
        std::string text = key;
        for (const auto& value : values) {
            if (value) {
                text += " " + *value;
            }
        }
        return text;
    }
};

class Offers : public IOfferFacade {
public:
    void ShowOffer(OfferTypeId type) override { shown.push_back(type); }
    // One flag answers for all offer types. It starts false, so a test that needs an offer to be
    // displayable must set it first.
    bool CanBeDisplayed(OfferTypeId) override { return displayable; }
    std::vector<OfferTypeId> shown;
    bool displayable = false;
};

// Zones reached as the garage's zones say.
class ReachableZones : public garage_test::Zones {
public:
    // The zone asked about is ignored; the inherited flag decides for all of them at once.
    bool IsZoneReachedAndAvailable(Zone) override { return reached; }
};

// Declared ahead because Pools stores a reference to the fixture, while the fixture holds Pools by
// value and so needs its full definition first.
class ScavengersScreen;

// Rows and requirement cells built as their templates lay them out; item cells for the grids.
class Pools : public IUiPool, public IItemWidgetUiPool {
public:
    explicit Pools(ScavengersScreen& screen) : screen_(screen) {}
    ~Pools() override;
    engine::Task<engine::Component*> TakeByAddress(std::string path, const ComponentKind& kind,
                                                   engine::CancellationToken) override;
    engine::Task<engine::Component*> TakeByReference(AssetReference, const ComponentKind&) override;
    engine::Task<engine::Component*> TakeWidgetByAddress(std::string, engine::Transform&,
                                                         const ComponentKind&) override;
    engine::Task<engine::Component*> TakeWidgetByReference(AssetReference, engine::Transform&,
                                                           const ComponentKind&) override;
    engine::Task<engine::Component*> TakeSkinPreviewOf(SkinTypeId, const ComponentKind&) override;
    void PutComponent(engine::Component* item) override;
    // There is no parent transform here, so callers get null.
    engine::Transform* Parent() const override { return nullptr; }
    engine::Task<ItemWidget*> Take() override;
    void Put(ItemWidget* item) override;

    std::vector<engine::Component*> put;
    int itemCellsOut = 0;

private:
    // Stays valid for the life of the pools, because the fixture that owns them is the object
    // referred to.
    ScavengersScreen& screen_;
};

// The scavengers dialog with both pages, its level display and its loot faces, over the
// scavenger services of ScavengersRig, inside a UI scene whose container injects them.
class ScavengersScreen : public ::testing::Test {
protected:
    // Lets Pools reach the protected members, such as the scene and the rig, through its
    // reference.
    friend class Pools;
    ScavengersScreen();
    ~ScavengersScreen() override;

public:
    engine::GameObject* Child(engine::RectTransform& parent, const std::string& name);
    template <typename T>
    T& Add(engine::RectTransform& parent, const std::string& name) {
        // The child is dereferenced unchecked, so Child has to return an object for any name given
        // here.
        return *Child(parent, name)->AddComponent<T>();
    }
    ScavengersObjectiveWidget& MakeRow();

protected:
    // At the default step, 60 frames make up one second of game time.
    void Frames(int count, float dt = 1.0F / 60.0F);
    static void Tweens(float seconds);
    // Opened and its opening completed.
    void Open();
    void Close();
    std::string Text(const engine::Ref<engine::Text>& text) const { return text->GetText(); }
    void Click(const engine::Ref<Button>& button);
    std::vector<ScavengersObjectiveWidget*> Rows() const;

    ScavengersRig rig;
    PausingClock pausingClock;
    engine::UiTestScene scene;
    game::testing::FakeUiManager ui;
    game::testing::FakeSounds sounds;
    garage_test::PaidDialogs paid;
    garage_test::Premium premium;
    garage_test::Flights flights;
    ReachableZones zones;
    test_support::FakeStore store;
    test_support::RecordingRewards rewards;
    Offers offers;
    ValueTexts texts;
    // Shares the saves and configuration of the rig, so rig must stay declared above it.
    GarageProgressService garage{rig.saves, rig.configs.service};
    // The fixture is still under construction at this point, so the constructor of Pools may store
    // the reference but must not use the members declared below.
    Pools pools{*this};
    // Built over the scene's world, so scene must be declared earlier. Reverse destruction then
    // removes the container before the world it refers to.
    engine::DiContainer container{scene.GetWorld()};
    // This and the widget pointers below start null and are plain pointers, so the fixture's
    // members do not delete the widgets.
    ScavengersDialog* dialog = nullptr;
    ScavengersLootPage* loot = nullptr;
    ScavengersUpgradePage* upgrades = nullptr;
    ScavengersLevelWidget* level = nullptr;
    ScavengersIdleLootButton* idleButton = nullptr;
    ScavengersIdleLootWidget* idlePanel = nullptr;
};

}  // namespace scavengers_test
