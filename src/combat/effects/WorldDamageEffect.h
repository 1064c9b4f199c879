#pragma once

#include "combat/effects/DamageEffectArea.h"
#include "engine/schema/Schema.h"

namespace game {

class IConfigsService;

// A lasting acid area of a level: its damage is the acid share of the player's maximum health
// when it wakes (at least 1), and it never ends.
class WorldDamageEffect final : public DamageEffectArea {
public:
    static void Describe(engine::Schema<WorldDamageEffect>& s) { s.Base<DamageEffectArea>(); }
    void InjectFrom(engine::IInstantiator& from) override;
    void Construct(IConfigsService& configsService);

protected:
    void Init() override;

private:
    IConfigsService* configsService_ = nullptr;
};

}  // namespace game
