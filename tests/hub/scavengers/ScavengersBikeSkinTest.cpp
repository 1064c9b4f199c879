/*
 * Tests which pair of meshes the scavengers' bike shows, the regular or the upgraded one. Make
 * builds a bike with both pairs assigned and injects fake services into it. The skin takes its
 * first state from the shop record and later reacts to the store's purchase event, so a test that
 * needs an owned boost must set the record before calling Make.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/di/DiContainer.h"
#include "engine/scene/World.h"
#include "foundation/contracts/config/StoreProductTypeId.h"
#include "hub/scavengers/ScavengersBikeSkin.h"
#include "persistence/records/ShopSaveData.h"
#include "support/FakeSaveDataService.h"
#include "support/FakeSceneService.h"
#include "support/FakeStore.h"

namespace {

using namespace game;

// The bike's two mesh holders and its regular and upgraded pairs.
class BikeSkin : public ::testing::Test {
protected:
    // The fakes are bound as existing instances, so a test that changes saves or raises
    // store.purchased acts on the same objects the skin was given.
    BikeSkin() {
        container.Bind<ISaveDataService>().To<test_support::FakeSaveDataService>().FromInstance(
            saves);
        container.Bind<ISceneService>().To<test_support::FakeSceneService>().FromInstance(scenes);
        container.Bind<IStoreFacade>().To<test_support::FakeStore>().FromInstance(store);
        container.Build();
    }
    // The destructor body runs before the members are destroyed, so the event reaches its
    // listeners while the world and the fakes still exist.
    ~BikeSkin() override { scenes.started.Raise(); }
    // Each call creates its own Mesh, so the four references differ and a comparison of the shared
    // meshes tells exactly which one is shown.
    static engine::AssetRef<engine::Mesh> Mesh(const char* name) {
        return engine::AssetRef<engine::Mesh>(name, std::make_shared<engine::Mesh>());
    }
    ScavengersBikeSkin& Make() {
        // Held until the method returns, so every field is filled and the injection is done before
        // the world leaves its dormant state.
        auto dormant = world.Dormant();
        engine::GameObject* object = world.CreateGameObject("Bike");
        auto* skin = object->AddComponent<ScavengersBikeSkin>();
        skin->meshFilterBase = world.CreateGameObject("Base")->AddComponent<engine::MeshRenderer>();
        skin->meshFilterSteering =
            world.CreateGameObject("Steering")->AddComponent<engine::MeshRenderer>();
        skin->regularSkinBase = regularBase;
        skin->regularSkinSteering = regularSteering;
        skin->upgradedSkinBase = upgradedBase;
        skin->upgradedSkinSteering = upgradedSteering;
        container.Instantiator().InjectGameObject(*object);
        return *skin;
    }

    engine::World world;
    test_support::FakeSaveDataService saves;
    test_support::FakeSceneService scenes;
    test_support::FakeStore store;
    // Built from world, which therefore has to be declared above it.
    engine::DiContainer container{world};
    engine::AssetRef<engine::Mesh> regularBase = Mesh("RegularBase");
    engine::AssetRef<engine::Mesh> regularSteering = Mesh("RegularSteering");
    engine::AssetRef<engine::Mesh> upgradedBase = Mesh("UpgradedBase");
    engine::AssetRef<engine::Mesh> upgradedSteering = Mesh("UpgradedSteering");
};

TEST_F(BikeSkin, AnOwnedBoostShowsTheUpgradedBikeFromTheStart) {
    saves.LoadData<ShopSaveData>()->scavengerBoostPurchased = true;
    ScavengersBikeSkin& skin = Make();
    EXPECT_EQ(skin.meshFilterBase->SharedMesh(), upgradedBase.Shared());
    EXPECT_EQ(skin.meshFilterSteering->SharedMesh(), upgradedSteering.Shared());
}

TEST_F(BikeSkin, OnlyTheBoostPurchaseUpgradesTheRegularBike) {
    ScavengersBikeSkin& skin = Make();
    EXPECT_EQ(skin.meshFilterBase->SharedMesh(), regularBase.Shared());
    // Another product must leave the mesh alone. The shop record is never changed in this test, so
    // the upgrade further down comes from the event alone.
    store.purchased.Raise(StoreProductTypeId::TripleDamage);
    EXPECT_EQ(skin.meshFilterBase->SharedMesh(), regularBase.Shared());
    store.purchased.Raise(StoreProductTypeId::ScavengersBoost);
    EXPECT_EQ(skin.meshFilterBase->SharedMesh(), upgradedBase.Shared());
    EXPECT_EQ(skin.meshFilterSteering->SharedMesh(), upgradedSteering.Shared());
}

}  // namespace
