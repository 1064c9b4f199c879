/*
 * Declares the typed front of the indicator pool, over a base that does the loading and reuse.
 * Callers see it through IIndicatorsPool and take by asset reference or, for the target arrow and
 * line, by a name fixed here. What they take goes back through either Put.
 */
#pragma once

#include <string>
#include <vector>

#include "assets/pools/AbstractPoolV2.h"
#include "engine/di/Declarations.h"
#include "foundation/contracts/audiofx/IIndicatorsPool.h"

namespace game {

// The attack telegraphs of the run on the asset-backed pool. Its warm-up makes one zone
// indicator and loads the line, shadow, arrow and arc templates without making copies.
class IndicatorsPool final : public AbstractPoolV2, public IIndicatorsPool {
public:
    using Deps = engine::Deps<IAssets, engine::World>;
    using Contracts = engine::Contracts<IIndicatorsPool, engine::IInitializable>;

    // Asset keys: a change here needs the same change in the assets, or the take or warm-up finds
    // no template.
    static constexpr const char* kZoneIndicator = "prefab_indicator";
    static constexpr const char* kTargetLine = "Indicator_Line";
    static constexpr const char* kTargetArrow = "Indicator_Incoming_Arrow";
    static constexpr const char* kRadiusShadow = "Indicator_Radius_Shadow";
    static constexpr const char* kArc = "Indicator_Arc";

    using AbstractPoolV2::AbstractPoolV2;

    // Declaring Put here hides the base's overloads, so both forms are declared and forwarded.
    void Put(engine::Component* itemToPool) override;
    void Put(std::vector<engine::Component*>& items) override;
    engine::Task<DamageZoneIndicator*> TakeRadiusIndicator(const AssetReference& assetRef) override;
    engine::Task<DamageLineIndicator*> TakeDamageLineIndicator(
        const AssetReference& assetRef) override;
    engine::Task<ShadowIndicator*> TakeShadowIndicator(const AssetReference& assetRef) override;
    // No reference parameter: the template is fixed by kTargetArrow.
    engine::Task<DamageLineIndicator*> TakeTargetArrowIndicator() override;
    engine::Task<DamageLineIndicator*> TakeTargetLineIndicator() override;
    engine::Task<DamageArcIndicator*> TakeArcIndicator(const AssetReference& assetRef) override;

protected:
    std::string GetName() const override { return "IndicatorsPool"; }
    engine::Task<void> LoadResources() override;
};

}  // namespace game
