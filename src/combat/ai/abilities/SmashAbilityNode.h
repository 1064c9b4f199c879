#pragma once

#include "combat/ai/AbilityNode.h"
#include "config/records/EnemyAbilityConfigs.h"

namespace engine {
class SoundEventLibrary;
}  // namespace engine

namespace game {

class IEffectAreaFactory;

// The enemy stops and plays one of its smash clips, drawn anew each time; at "Smash" an
// explosion goes off one unit in front of it. Success once the drawn clip's length has run;
// without clips the task fails, logged.
class SmashAbilityNode final : public ContinousAbilityNode<SmashEnemyAbilityConfig> {
public:
    static constexpr const char* SMASH_EVENT = "Smash";

    static void Describe(engine::Schema<SmashAbilityNode>& s) {
        s.Base<ContinousAbilityNode<SmashEnemyAbilityConfig>>();
    }
    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(IEffectAreaFactory& effectAreaFactory, engine::SoundEventLibrary& sounds);

protected:
    void OnStart() override;
    void OnEnd() override;

private:
    void Smash();

    IEffectAreaFactory* effectAreaFactory_ = nullptr;
    engine::SoundEventLibrary* sounds_ = nullptr;
};

}  // namespace game
