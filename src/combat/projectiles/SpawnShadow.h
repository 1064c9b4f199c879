#pragma once

#include "assets/AssetReference.h"
#include "engine/di/Injectable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "engine/tasks/Task.h"

namespace game {

class IIndicatorsPool;
class ShadowIndicator;

// On a projectile: while it is enabled a shadow indicator follows it on the ground. A shadow
// that arrives after the projectile was put away goes straight back to the pool.
class SpawnShadow final : public engine::Component, public engine::IInjectable {
public:
    AssetReference indicatorRef;
    float maxSize = 1.0F;
    float maxHeight = 1.0F;

    static void Describe(engine::Schema<SpawnShadow>& s);
    void InjectFrom(engine::IInstantiator& from) override;
    void Construct(IIndicatorsPool& indicatorsPool);

    ShadowIndicator* Indicator() const { return indicator_.Get(); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    static engine::Task<void> TakeShadow(engine::Ref<SpawnShadow> self, IIndicatorsPool& pool,
                                         AssetReference indicatorRef, int use);

    engine::Ref<ShadowIndicator> indicator_;
    IIndicatorsPool* indicatorsPool_ = nullptr;
    int use_ = 0;  // counts enables, so a late shadow knows its use is over
};

}  // namespace game
