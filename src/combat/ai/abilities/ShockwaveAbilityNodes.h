#pragma once

#include <vector>

#include "combat/ai/AbilityNode.h"
#include "config/records/EnemyAbilityConfigs.h"
#include "engine/scene/Ref.h"
#include "engine/tasks/Routine.h"
#include "engine/tween/Tween.h"

namespace engine {
class Rigidbody;
class SoundEventLibrary;
}  // namespace engine

namespace game {

class DamageArea;
class IActorSkin;
class IEffectAreaFactory;
class IIndicatorsService;

// The charge: the body held still and glowing up over the prepare clip while the radius
// telegraph grows for that clip and then stays `duration`; success when the clip completes.
class PrepareShockwaveAbilityNode final : public AbilityNode<ShockwaveEnemyAbilityConfig> {
public:
    static void Describe(engine::Schema<PrepareShockwaveAbilityNode>& s) {
        s.Base<AbilityNode<ShockwaveEnemyAbilityConfig>>();
    }
    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(IIndicatorsService& indicatorsService, engine::SoundEventLibrary& sounds);

protected:
    void OnAwake() override;
    void OnStart() override;

private:
    engine::Ref<IActorSkin> skin_;
    engine::Rigidbody* rigidbody_ = nullptr;
    std::vector<engine::Tween> glow_;
    IIndicatorsService* indicatorsService_ = nullptr;
    engine::SoundEventLibrary* sounds_ = nullptr;
};

// The wave: a damage area around the enemy hitting every `interval` for `duration`; the task
// holds `duration` from the area's appearance.
class ShockwaveAbilityNode final : public ContinousAbilityNode<ShockwaveEnemyAbilityConfig> {
public:
    static void Describe(engine::Schema<ShockwaveAbilityNode>& s) {
        s.Base<ContinousAbilityNode<ShockwaveEnemyAbilityConfig>>();
    }
    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(IEffectAreaFactory& effectAreaFactory, engine::SoundEventLibrary& sounds);

protected:
    void OnStart() override;
    void OnEnd() override;

private:
    engine::Routine Release();

    engine::RoutineHandle routine_;
    engine::Ref<DamageArea> effect_;
    IEffectAreaFactory* effectAreaFactory_ = nullptr;
    engine::SoundEventLibrary* sounds_ = nullptr;
};

// The cool-down: the body free again and a second glow over the end clip; success when the
// clip completes.
class ShockwaveEndAbilityNode final : public AbilityNode<ShockwaveEnemyAbilityConfig> {
public:
    static void Describe(engine::Schema<ShockwaveEndAbilityNode>& s) {
        s.Base<AbilityNode<ShockwaveEnemyAbilityConfig>>();
    }

protected:
    void OnAwake() override;
    void OnStart() override;

private:
    engine::Ref<IActorSkin> skin_;
    engine::Rigidbody* rigidbody_ = nullptr;
    std::vector<engine::Tween> glow_;
};

}  // namespace game
