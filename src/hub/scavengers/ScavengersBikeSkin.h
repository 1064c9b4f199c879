/*
 * Declares a scene component whose six schema fields pair two renderers with a regular and an
 * upgraded mesh each, and whose injected Construct decides which mesh each one shows.
 */
#pragma once

#include "engine/di/Injectable.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/schema/References.h"
#include "engine/schema/Schema.h"

namespace game {

class ISaveDataService;
class ISceneService;
class IStoreFacade;

// The bike's look: the upgraded meshes once the scavengers boost is owned, for good.
class ScavengersBikeSkin final : public engine::Component, public engine::IInjectable {
public:
    // Despite the names these refs hold mesh renderers. Either may be empty, and Apply then leaves
    // that part alone.
    engine::Ref<engine::MeshRenderer> meshFilterBase;
    engine::Ref<engine::MeshRenderer> meshFilterSteering;
    engine::AssetRef<engine::Mesh> regularSkinBase;
    engine::AssetRef<engine::Mesh> regularSkinSteering;
    engine::AssetRef<engine::Mesh> upgradedSkinBase;
    engine::AssetRef<engine::Mesh> upgradedSkinSteering;

    static void Describe(engine::Schema<ScavengersBikeSkin>& s);
    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(ISaveDataService& saves, ISceneService& scenes, IStoreFacade& store);

    bool Upgraded() const { return upgraded_; }

private:
    void Apply(bool upgraded);

    // Written only by Apply, so it reads false until Construct has run, whatever the save says.
    bool upgraded_ = false;
    engine::SubscriptionBag subscriptions_;
};

}  // namespace game
