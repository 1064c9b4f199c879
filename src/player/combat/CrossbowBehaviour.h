#pragma once

#include "engine/core/Event.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/schema/References.h"
#include "engine/schema/Schema.h"

namespace game {

// A crossbow model beside its weapon visual: a shot leaves it unloaded until the reload
// ("CreateMag") or the slide reset puts a bolt back. Since a shot resets the slide before it
// fires, the unloaded mesh shows from each shot until the next reload.
class CrossbowBehaviour final : public engine::Component {
public:
    engine::Ref<engine::MeshRenderer> targetMeshFilter;
    engine::AssetRef<engine::Mesh> loadedCrossbowMesh;
    engine::AssetRef<engine::Mesh> unloadedCrossbowMesh;

    static void Describe(engine::Schema<CrossbowBehaviour>& s);

    void Shoot() { Show(unloadedCrossbowMesh); }
    void Reload() { Show(loadedCrossbowMesh); }

protected:
    void Awake() override;

private:
    void Show(const engine::AssetRef<engine::Mesh>& mesh);

    engine::SubscriptionBag visualEvents_;
};

}  // namespace game
