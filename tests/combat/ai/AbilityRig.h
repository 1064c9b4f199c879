#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "assets/AssetReference.h"
#include "combat/actors/AINavigation.h"
#include "combat/actors/ActorComponent.h"
#include "combat/actors/Combat.h"
#include "combat/actors/EnemyStats.h"
#include "combat/ai/AnimationEventHandler.h"
#include "combat/effects/IEffectAreaFactory.h"
#include "combat/effects/IExplosionConfig.h"
#include "combat/projectiles/IProjectilePool.h"
#include "combat/projectiles/Projectile.h"
#include "engine/animation/AnimationClip.h"
#include "engine/assets/AssetRegistry.h"
#include "engine/navigation/PathFollower.h"
#include "engine/tasks/Task.h"
#include "engine/tasks/TaskCompletionSource.h"
#include "foundation/contracts/audiofx/IBossShotVfx.h"
#include "foundation/contracts/audiofx/IIndicatorsPool.h"
#include "foundation/contracts/audiofx/IIndicatorsService.h"
#include "foundation/contracts/audiofx/IPooledEffects.h"
#include "foundation/contracts/audiofx/IShakeHandlerService.h"
#include "player/behaviour/IActorAnimation.h"
#include "tests/combat/ai/AiRig.h"
#include "ui/input/IInputService.h"

namespace game::ai_test {

// The clips an actor was asked to play, by name; a clip given an end call ends at once.
class ClipRecorder final : public ActorComponent, public IActorAnimation {
public:
    ~ClipRecorder() override;

    static void Describe(engine::Schema<ClipRecorder>&) {}

    bool ActorEnabled() const override { return ActorComponent::ActorEnabled(); }
    void SetActorEnabled(bool value) override { ActorComponent::SetActorEnabled(value); }
    engine::Transform* Root() const override { return nullptr; }
    game::AnimationEvents* AnimationEvents() const override { return nullptr; }
    bool IsPlaying() const override { return false; }
    void PlaySingleAnimation(const engine::ClipTransition& clip, Callback onEnd, bool,
                             float) override;
    void PlayAnimation(const engine::ClipTransition& clip, AnimationPlayMode,
                       Callback onEnd) override;
    void PlayAnimation(const engine::ClipTransition& clip, Callback onEnd) override;
    void PlayAnimation(const engine::ClipTransition& clip) override;
    void StopAnimation() override {}

    std::vector<std::string> played;
};

// Indicators shown at once, with nothing to show unless the test stocked some: each request
// is kept. Held line requests arrive only when the test releases them.
class RecordingIndicators final : public IIndicatorsService {
public:
    struct Zone {
        engine::Vector3 position;
        float radius = 0.0F;
        float growTime = 0.0F;
        float stay = 0.0F;
    };

    ~RecordingIndicators() override;

    engine::Task<std::pair<DamageLineIndicator*, DamageLineIndicator*>> DisplayTargetLineIndicator(
        engine::Transform& attacker, engine::Transform& target, float chargeTime) override;
    engine::Task<DamageZoneIndicator*> DisplayRadiusIndicator(const AssetReference&,
                                                              const engine::Vector3& position,
                                                              float radius, float growTime,
                                                              float stay, IDamageable*) override;
    engine::Task<DamageLineIndicator*> DisplayLineIndicator(const AssetReference&,
                                                            engine::Transform&,
                                                            float chargeTime) override;
    // The oldest held line request arrives.
    void ReleaseLine();
    engine::Task<DamageArcIndicator*> DisplayArcIndicator(const AssetReference&, engine::Transform&,
                                                          float) override;

    std::vector<std::pair<engine::Transform*, engine::Transform*>> lines;
    std::vector<float> lineTimes;
    std::vector<Zone> zones;
    std::vector<float> lineCharges;
    std::vector<DamageZoneIndicator*> zoneStock;
    std::vector<DamageLineIndicator*> lineStock;
    bool holdLines = false;
    std::vector<std::pair<engine::TaskCompletionSource<DamageLineIndicator*>, DamageLineIndicator*>>
        heldLines;
};

// Puts are kept and park the indicator inactive, as the pool does; takes give nothing.
class RecordingIndicatorsPool final : public IIndicatorsPool {
public:
    ~RecordingIndicatorsPool() override;

    void Put(engine::Component* item) override;
    void Put(std::vector<engine::Component*>& items) override;
    engine::Task<DamageZoneIndicator*> TakeRadiusIndicator(const AssetReference&) override;
    engine::Task<DamageLineIndicator*> TakeDamageLineIndicator(const AssetReference&) override;
    engine::Task<ShadowIndicator*> TakeShadowIndicator(const AssetReference&) override;
    engine::Task<DamageLineIndicator*> TakeTargetArrowIndicator() override;
    engine::Task<DamageLineIndicator*> TakeTargetLineIndicator() override;
    engine::Task<DamageArcIndicator*> TakeArcIndicator(const AssetReference&) override;

    std::vector<engine::Component*> puts;
};

class RecordingShakes final : public IShakeHandlerService {
public:
    ~RecordingShakes() override;

    void Shake(const CameraShakeConfig*, float, engine::Component*) override { ++shakes; }
    void Shake(const CameraShakeConfig*, const engine::Vector3& position,
               engine::Component*) override;
    void SetTransform(engine::Transform&) override {}
    void Process() override {}

    int shakes = 0;
    engine::Vector3 shakenAt;
};

// Blasts and damage areas asked for, none made.
class RecordingEffectAreas final : public IEffectAreaFactory {
public:
    struct Blast {
        std::string kind;
        engine::Vector3 position;
        float radius = 0.0F;
        int damage = 0;
        float lifetime = 0.0F;  // damage areas only
        float interval = 0.0F;
    };

    ~RecordingEffectAreas() override;

    void PutComponent(engine::Component*) override {}
    engine::Task<Explosion*> CreateExplosion(AssetReference, const IExplosionConfig& config,
                                             IDamageable*, engine::Vector3 position,
                                             int damage) override;
    engine::Task<Explosion*> CreateExplosion(AssetReference, float radius, float, float,
                                             IDamageable*, engine::Vector3 position,
                                             int damage) override;
    engine::Task<DamageArea*> CreateDamageArea(AssetReference, IDamageable*,
                                               engine::Vector3 position, float radius, float, float,
                                               int damage) override;
    engine::Task<LineExplosion*> CreateLineExplosion(AssetReference) override;

    std::vector<Blast> blasts;
    int lineExplosions = 0;
};

// Takes are kept and hand out what the test set (nothing by default); a put deactivates the
// projectile's object, as the pool does.
class RecordingProjectiles final : public IProjectilePool {
public:
    struct Take {
        engine::Vector3 start;
        TargetPositionRequest request;
        int damage = 0;
    };

    ~RecordingProjectiles() override;

    engine::Task<Projectile*> TakeProjectile(AssetReference, IDamageable* owner,
                                             engine::Vector3 startPosition,
                                             TargetPositionRequest targetRequest,
                                             int damage) override;
    void PutComponent(engine::Component* item) override;

    Projectile* next = nullptr;
    std::vector<Take> takes;
    std::vector<engine::Component*> puts;
};

// Each shot effect asked for: where and facing where.
class RecordingShots final : public IBossShotVfx {
public:
    ~RecordingShots() override;

    void PlayCannonShot(engine::Vector3 position, engine::Vector3 forward) override;
    std::vector<std::pair<engine::Vector3, engine::Vector3>> shots;
};

// Each pooled effect asked for, and what became of it.
class RecordingEffects final : public IPooledEffects {
public:
    struct Played final : IPlayingEffect {
        std::string address;
        engine::Vector3 position;
        engine::Transform* follow = nullptr;
        bool stopped = false;
        bool put = false;
        ~Played() override;
        void Stop() override { stopped = true; }
        void Put() override { put = true; }
    };

    ~RecordingEffects() override;

    std::shared_ptr<IPlayingEffect> PlayPooled(std::string address, engine::Vector3 position,
                                               engine::Transform* follow) override;
    std::vector<std::shared_ptr<Played>> played;
};

// The player's input switch alone; each toggle is kept.
class RecordingInput final : public IInputService {
public:
    ~RecordingInput() override;

    engine::Event<bool>& OnInputToggle() override { return toggled_; }
    bool InputExists() const override { return false; }
    engine::Vector2 InputDirection() const override { return {}; }
    bool Enabled() const override { return enabled; }
    bool InputChanged() const override { return false; }
    void SetInputChanged(bool) override {}
    void Toggle(bool value) override;
    void ResetInput() override {}
    bool IsTapReceived() const override { return false; }
    bool IsTapHeld() const override { return false; }
    bool IsTapReleased() const override { return false; }
    engine::Event<engine::Vector2>& OnInputDirectionChanged() override { return direction_; }

    bool enabled = true;
    std::vector<bool> toggles;

private:
    engine::Event<bool> toggled_;
    engine::Event<engine::Vector2> direction_;
};

struct AbilityFakes {
    RecordingInput input;
    RecordingShots shotVfx;
    RecordingEffects effects;
    RecordingProjectiles projectiles;
    RecordingIndicators indicators;
    RecordingShakes shakes;
    RecordingEffectAreas effectAreas;
    RecordingIndicatorsPool indicatorsPool;
};

// Enemies and projectiles whose parts reach recording indicators, shakes, effect areas and
// a recording projectile pool.
class AbilityRig : protected AbilityFakes, public AiRig {
protected:
    AbilityRig();
    ~AbilityRig() override;

    // A clip of that length with events at the given times.
    static engine::ClipTransition Clip(const std::string& name, float length,
                                       std::vector<std::pair<float, std::string>> events = {});

    // A configuration of the ability for the kind, served ahead of the shipped ones.
    template <typename TConfig>
    TConfig& Serve(EnemyType type) {
        auto config = std::make_shared<TConfig>();
        config->name = "Test ability";
        config->enemyType = type;
        auto& served =
            const_cast<ConfigArray<EnemyAbilityConfig>&>(configs.service.EnemyAbilityConfigs());
        served.insert(served.begin(), config);
        return *config;
    }

    // A level 1 enemy of the kind with what its abilities use: path following, a target,
    // stats, clips and their events.
    template <typename... Ps>
    engine::GameObject& Fighter(std::shared_ptr<const engine::behaviour::BehaviourTree> tree,
                                EnemyType type, const engine::Vector3& at = engine::Vector3::zero) {
        return FighterWith(std::move(tree), type, at,
                           [](engine::GameObject& object) { (object.AddComponent<Ps>(), ...); });
    }
    // The same with the parts `more` adds after those.
    engine::GameObject& FighterWith(std::shared_ptr<const engine::behaviour::BehaviourTree> tree,
                                    EnemyType type, const engine::Vector3& at, const Parts& more);

    // A tree of that one task.
    template <typename T>
    static std::shared_ptr<const engine::behaviour::BehaviourTree> Single(const T& task) {
        engine::behaviour::TreeBuilder b("Single");
        return b.Root(b.Node(task)).Build();
    }
    // Runs the tree once from its root in frames of 1/60 s; the frames it took, -1 past `limit`.
    int RunToEnd(engine::GameObject& enemy, int limit = 600);
    // A target that outlives many hits.
    ActorHealth& Tough(Team team, const engine::Vector3& at);
    static int Lost(const ActorHealth& target) { return 1000 - target.CurrentHealth(); }

    int Played(const std::string& key) const;
};

}  // namespace game::ai_test
