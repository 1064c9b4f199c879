#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "combat/actors/ActorComponent.h"
#include "combat/actors/IActorSkin.h"
#include "config/records/EnemyVariation.h"
#include "engine/math/Color.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"

namespace game {

class EnemyConfig2;
class IZonesQueries;
class MapTypeProvider;

// An enemy's look: its model, the outline colour of its renderers and the variation picked at
// each spawn for the zone being played. Every write goes through property blocks, so the shared
// materials stay as they are.
class ActorSkin final : public ActorComponent, public IActorSkin {
public:
    static constexpr engine::Color kDefaultSiluetteColor{0.88F, 0.12F, 0.1F, 1.0F};

    engine::Ref<engine::Transform> model;                          // set on the template
    engine::Ref<engine::SkinnedMeshRenderer> skinnedMeshRenderer;  // set on the template
    engine::Color siluetteColor = kDefaultSiluetteColor;

    static void Describe(engine::Schema<ActorSkin>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    // Gathers the renderers and shows the outline.
    void Construct(MapTypeProvider& mapTypeProvider, IZonesQueries& zonesFacade);

    engine::MaterialPropertyBlock& PropertyBlock() override { return propertyBlock_; }
    engine::Transform* Model() const override { return model.Get(); }
    const std::vector<engine::SkinnedMeshRenderer*>& Renderers() const override {
        return renderers_;
    }
    const EnemyVariation* Variation() const override { return variation_; }
    engine::SkinnedMeshRenderer* SkinRenderer() const override { return skinnedMeshRenderer.Get(); }
    void ToggleSilluette(bool value) override;
    void SetTexture(std::shared_ptr<const engine::Texture> texture) override;

    // Picks a variation for the current zone, never the index any skin picked last when there
    // is a choice. Without a usable one the look stays and the error names kind and zone.
    void SetVariations(const EnemyConfig2& config);
    // The zone whose variations are used now.
    Zones CurrentZone() const;

    // The last variation index any skin picked; -1 before the first.
    static int LastVariationIndex() { return lastVariationIndex_; }
    static void SetLastVariationIndex(int index) { lastVariationIndex_ = index; }

private:
    inline static int lastVariationIndex_ = -1;

    const EnemyConfig2* config_ = nullptr;
    const EnemyVariation* variation_ = nullptr;
    engine::MaterialPropertyBlock propertyBlock_;
    std::vector<engine::SkinnedMeshRenderer*> renderers_;
    MapTypeProvider* mapTypeProvider_ = nullptr;
    IZonesQueries* zonesFacade_ = nullptr;
};

// Puts a variation on a renderer: its mesh and one of its textures, not the one it showed last
// when it has several. False (and nothing changed) for a variation without textures.
bool SetVariation(const EnemyVariation& variation, engine::SkinnedMeshRenderer& renderer);

// An index in 0..count other than `last`, uniformly; 0 when count is 1 or less.
int PickAvoidingRepeat(int count, int last);

}  // namespace game
