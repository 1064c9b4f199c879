/*
 * Dresses an enemy and draws its outline through per-slot property blocks. Construct gathers the
 * renderers and switches the outline on. SetVariations works out the current zone, collects the
 * variations usable there, picks one and has the free function SetVariation put its mesh and one
 * of its textures on the skin renderer. Both picks go through PickAvoidingRepeat, but with
 * separate memories: one index shared by all skins for the variation, and one on each variation
 * for its texture.
 */
#include "combat/actors/ActorSkin.h"

#include <string>

#include "config/records/EnemyConfigs.h"
#include "config/records/ExpeditionConfigs.h"
#include "engine/core/Log.h"
#include "engine/di/Instantiator.h"
#include "engine/random/Random.h"
#include "engine/scene/GameObject.h"
#include "foundation/contracts/expeditions/IZonesQueries.h"
#include "foundation/contracts/world/MapTypeExtensions.h"
#include "foundation/contracts/world/MapTypeProvider.h"

namespace game {

namespace {

constexpr std::string_view kSiluetteColor = "_SiluetteColor";
constexpr std::string_view kMainTex = "_MainTex";

Zones ZoneOf(ExpeditionZoneName zone) {
    switch (zone) {
        case ExpeditionZoneName::VacationDistrict:
            return Zones::Hotel;
        case ExpeditionZoneName::ShoppingMall:
            return Zones::ShoppingMall;
        case ExpeditionZoneName::TrainCrash:
            return Zones::Train;
        case ExpeditionZoneName::MilitaryBase:
            return Zones::MilitaryBase;
        case ExpeditionZoneName::Museum:
            return Zones::Museum;
        case ExpeditionZoneName::MovieStudio:
            return Zones::MovieStudio;
        // Any zone name not listed above uses the Tutorial looks.
        default:
            return Zones::Tutorial;
    }
}

void SetMainTexture(engine::SkinnedMeshRenderer& renderer,
                    const std::shared_ptr<const engine::Texture>& texture) {
    for (int slot = 0; slot < renderer.MaterialCount(); ++slot) {
        engine::MaterialPropertyBlock block;
        // The slot's present block is read before it is written back, so the outline colour set by
        // ToggleSilluette survives a texture change.
        renderer.GetPropertyBlock(block, slot);
        block.SetTexture(kMainTex, texture);
        renderer.SetPropertyBlock(block, slot);
    }
}

}  // namespace

int PickAvoidingRepeat(int count, int last) {
    if (count <= 1) {
        return 0;
    }
    // With count 3 and last 1, allowed holds 0 and 2, and the draw picks one of these two. A last
    // outside the range, such as the initial -1, excludes nothing. For count 0 the early return
    // still gives 0, which is no valid index, so callers rule out empty lists first.
    std::vector<int> allowed;
    for (int index = 0; index < count; ++index) {
        if (index != last) {
            allowed.push_back(index);
        }
    }
    return allowed[static_cast<std::size_t>(
        engine::Random::Range(0, static_cast<int>(allowed.size())))];
}

bool SetVariation(const EnemyVariation& variation, engine::SkinnedMeshRenderer& renderer) {
    if (variation.textureVariations.empty()) {
        return false;
    }
    const int index = PickAvoidingRepeat(static_cast<int>(variation.textureVariations.size()),
                                         variation.lastRandomResultIndex);
    renderer.SetSharedMesh(variation.mesh.Shared());
    SetMainTexture(renderer, variation.textureVariations[static_cast<std::size_t>(index)].Shared());
    // Written through a const reference: the memory sits on the variation record itself, so
    // enemies that share the record also avoid each other's last texture.
    variation.lastRandomResultIndex = index;
    return true;
}

void ActorSkin::Describe(engine::Schema<ActorSkin>& s) {
    s.Field("model", &ActorSkin::model);
    s.Field("skinnedMeshRenderer", &ActorSkin::skinnedMeshRenderer);
    s.Field("siluetteColor", &ActorSkin::siluetteColor);
}

void ActorSkin::InjectFrom(engine::IInstantiator& instantiator) {
    ActorComponent::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &ActorSkin::Construct);
}

void ActorSkin::Construct(MapTypeProvider& mapTypeProvider, IZonesQueries& zonesFacade) {
    mapTypeProvider_ = &mapTypeProvider;
    zonesFacade_ = &zonesFacade;
    renderers_ = gameObject()->GetComponentsInChildren<engine::SkinnedMeshRenderer>(true);
    // Comes after the renderers are gathered, because the toggle walks that list and would change
    // nothing while it is empty.
    ToggleSilluette(true);
}

void ActorSkin::ToggleSilluette(bool value) {
    // Switching off writes a fully transparent colour instead of clearing the block, which would
    // also drop the texture stored there.
    const engine::Color color = value ? siluetteColor : engine::Color(0.0F, 0.0F, 0.0F, 0.0F);
    for (engine::SkinnedMeshRenderer* renderer : renderers_) {
        for (int slot = 0; slot < renderer->MaterialCount(); ++slot) {
            renderer->GetPropertyBlock(propertyBlock_, slot);
            propertyBlock_.SetColor(kSiluetteColor, color);
            renderer->SetPropertyBlock(propertyBlock_, slot);
        }
    }
}

void ActorSkin::SetTexture(std::shared_ptr<const engine::Texture> texture) {
    if (engine::SkinnedMeshRenderer* renderer = SkinRenderer()) {
        SetMainTexture(*renderer, texture);
    }
}

Zones ActorSkin::CurrentZone() const {
    // Without a provider the map counts as CampHub. An expedition whose zone service or zone
    // configuration is absent falls back to Tutorial, as do maps that are neither hub nor
    // expedition.
    const MapType mapType =
        mapTypeProvider_ != nullptr ? mapTypeProvider_->MapType() : MapType::CampHub;
    if (MapTypeExtensions::IsHub(mapType)) {
        return Zones::Hub;
    }
    if (mapType != MapType::Expedition || zonesFacade_ == nullptr) {
        return Zones::Tutorial;
    }
    const auto zone = zonesFacade_->GetCurrentZoneConfig();
    return zone != nullptr ? ZoneOf(zone->ZoneName) : Zones::Tutorial;
}

void ActorSkin::SetVariations(const EnemyConfig2& config) {
    // The skin keeps pointers to the configuration and to the chosen variation inside it, so the
    // configuration must outlive their use.
    config_ = &config;
    const Zones zone = CurrentZone();
    std::vector<const EnemyVariation*> candidates;
    for (const EnemyVariation& variation : config.variations) {
        if (variation.CanBeUsed(zone)) {
            candidates.push_back(&variation);
        }
    }
    const auto fail = [&](const std::string& why) {
        engine::log::Error("[ActorSkin] " + config.name + " " + why + " in zone " + EnumText(zone) +
                           "; the look stays as it is");
    };
    if (candidates.empty()) {
        fail("has no variation usable");
        return;
    }
    // The index counts within the candidates for this zone, not within config.variations. If the
    // last pick was 0 and two candidates are usable, 1 is taken; with a single candidate it is 0
    // again. As the last index is shared, it may stem from another enemy kind with a different
    // list.
    const int index = PickAvoidingRepeat(static_cast<int>(candidates.size()), lastVariationIndex_);
    const EnemyVariation& chosen = *candidates[static_cast<std::size_t>(index)];
    engine::SkinnedMeshRenderer* renderer = SkinRenderer();
    if (renderer == nullptr) {
        fail("has no skinned mesh renderer to wear its variation");
        return;
    }
    if (!SetVariation(chosen, *renderer)) {
        fail("has variation \"" + chosen.variationName + "\" without textures");
        return;
    }
    // Remembered only once the renderer wears the variation, so a failed attempt leaves both the
    // shared index and the reported variation unchanged.
    lastVariationIndex_ = index;
    variation_ = &chosen;
}

}  // namespace game
