/*
 * Switches the two parts of the bike, base and steering, between a regular and an upgraded pair of
 * meshes. Construct picks the pair from the saved purchase flag and then listens to the store, so
 * buying the boost changes the look at once. Both paths end in Apply, and both subscriptions last
 * until a scene change starts.
 */
#include "hub/scavengers/ScavengersBikeSkin.h"

#include "engine/di/Instantiator.h"
#include "foundation/contracts/config/StoreProductTypeId.h"
#include "foundation/contracts/persistence/ISaveDataService.h"
#include "foundation/contracts/shop/IStoreFacade.h"
#include "foundation/contracts/shop/IStorePurchaseService.h"
#include "foundation/scenes/ISceneService.h"
#include "persistence/records/ShopSaveData.h"

namespace game {

void ScavengersBikeSkin::Describe(engine::Schema<ScavengersBikeSkin>& s) {
    s.Field("meshFilterBase", &ScavengersBikeSkin::meshFilterBase);
    s.Field("meshFilterSteering", &ScavengersBikeSkin::meshFilterSteering);
    s.Field("regularSkinBase", &ScavengersBikeSkin::regularSkinBase);
    s.Field("regularSkinSteering", &ScavengersBikeSkin::regularSkinSteering);
    s.Field("upgradedSkinBase", &ScavengersBikeSkin::upgradedSkinBase);
    s.Field("upgradedSkinSteering", &ScavengersBikeSkin::upgradedSkinSteering);
}

void ScavengersBikeSkin::InjectFrom(engine::IInstantiator& instantiator) {
    instantiator.InjectMethod(*this, &ScavengersBikeSkin::Construct);
}

void ScavengersBikeSkin::Construct(ISaveDataService& saves, ISceneService& scenes,
                                   IStoreFacade& store) {
    Apply(saves.LoadData<ShopSaveData>()->scavengerBoostPurchased);
    // Clearing first keeps a second Construct on the same component from doubling the handlers.
    subscriptions_.Clear();
    subscriptions_.Add(scenes.OnSceneChangeStarted(), [this] { subscriptions_.Clear(); });
    subscriptions_.Add(store.Purchaser().OnPurchased(), [this](StoreProductTypeId product) {
        // Purchases of other products must not change the look. The handler passes true without
        // loading the save again, so it does not matter when the purchase is written there.
        if (product == StoreProductTypeId::ScavengersBoost) {
            Apply(true);
        }
    });
}

void ScavengersBikeSkin::Apply(bool upgraded) {
    upgraded_ = upgraded;
    const auto set = [](const engine::Ref<engine::MeshRenderer>& holder,
                        const engine::AssetRef<engine::Mesh>& mesh) {
        // A part with no renderer assigned is skipped, while upgraded_ still changes.
        if (holder) {
            holder->SetSharedMesh(mesh.Shared());
        }
    };
    set(meshFilterBase, upgraded ? upgradedSkinBase : regularSkinBase);
    set(meshFilterSteering, upgraded ? upgradedSkinSteering : regularSkinSteering);
}

}  // namespace game
