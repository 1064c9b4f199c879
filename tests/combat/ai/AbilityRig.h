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

namespace game::ai_test {

// The clips an actor was asked to play, by name; a clip given an end call ends at once.
class ClipRecorder final : public ActorComponent, public IActorAnimation {
public:
    static void Describe(engine::Schema<ClipRecorder>&) {}

    bool ActorEnabled() const override { return ActorComponent::ActorEnabled(); }
    void SetActorEnabled(bool value) override { ActorComponent::SetActorEnabled(value); }
    engine::Transform* Root() const override { return nullptr; }
    game::AnimationEvents* AnimationEvents() const override { return nullptr; }
    bool IsPlaying() const override { return false; }
    void PlaySingleAnimation(const engine::ClipTransition& clip, Callback onEnd, bool,
                             float) override {
        PlayAnimation(clip, std::move(onEnd));
    }
    void PlayAnimation(const engine::ClipTransition& clip, AnimationPlayMode,
                       Callback onEnd) override {
        PlayAnimation(clip, std::move(onEnd));
    }
    void PlayAnimation(const engine::ClipTransition& clip, Callback onEnd) override {
        PlayAnimation(clip);
        if (onEnd) {
            onEnd();
        }
    }
    void PlayAnimation(const engine::ClipTransition& clip) override {
        const engine::AnimationClip* asset = clip.clip.Get();
        played.push_back(asset != nullptr ? asset->name : "<none>");
    }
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

    engine::Task<std::pair<DamageLineIndicator*, DamageLineIndicator*>> DisplayTargetLineIndicator(
        engine::Transform& attacker, engine::Transform& target, float chargeTime) override {
        lines.push_back({&attacker, &target});
        lineTimes.push_back(chargeTime);
        return engine::Task<std::pair<DamageLineIndicator*, DamageLineIndicator*>>::FromResult(
            {nullptr, nullptr});
    }
    engine::Task<DamageZoneIndicator*> DisplayRadiusIndicator(const AssetReference&,
                                                              const engine::Vector3& position,
                                                              float radius, float growTime,
                                                              float stay, IDamageable*) override {
        zones.push_back({position, radius, growTime, stay});
        DamageZoneIndicator* zone = zoneStock.empty() ? nullptr : zoneStock.front();
        if (zone != nullptr) {
            zoneStock.erase(zoneStock.begin());
        }
        return engine::Task<DamageZoneIndicator*>::FromResult(zone);
    }
    engine::Task<DamageLineIndicator*> DisplayLineIndicator(const AssetReference&,
                                                            engine::Transform&,
                                                            float chargeTime) override {
        lineCharges.push_back(chargeTime);
        DamageLineIndicator* line = lineStock.empty() ? nullptr : lineStock.front();
        if (line != nullptr) {
            lineStock.erase(lineStock.begin());
        }
        if (holdLines) {
            heldLines.emplace_back();
            heldLines.back().second = line;
            return heldLines.back().first.GetTask();
        }
        return engine::Task<DamageLineIndicator*>::FromResult(line);
    }
    // The oldest held line request arrives.
    void ReleaseLine() {
        auto [source, line] = heldLines.front();
        heldLines.erase(heldLines.begin());
        source.TrySetResult(line);
    }
    engine::Task<DamageArcIndicator*> DisplayArcIndicator(const AssetReference&, engine::Transform&,
                                                          float) override {
        return engine::Task<DamageArcIndicator*>::FromResult(nullptr);
    }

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
    void Put(engine::Component* item) override {
        puts.push_back(item);
        item->gameObject()->SetActive(false);
    }
    void Put(std::vector<engine::Component*>& items) override {
        for (auto it = items.rbegin(); it != items.rend(); ++it) {
            Put(*it);
        }
        items.clear();
    }
    engine::Task<DamageZoneIndicator*> TakeRadiusIndicator(const AssetReference&) override {
        return engine::Task<DamageZoneIndicator*>::FromResult(nullptr);
    }
    engine::Task<DamageLineIndicator*> TakeDamageLineIndicator(const AssetReference&) override {
        return engine::Task<DamageLineIndicator*>::FromResult(nullptr);
    }
    engine::Task<ShadowIndicator*> TakeShadowIndicator(const AssetReference&) override {
        return engine::Task<ShadowIndicator*>::FromResult(nullptr);
    }
    engine::Task<DamageLineIndicator*> TakeTargetArrowIndicator() override {
        return engine::Task<DamageLineIndicator*>::FromResult(nullptr);
    }
    engine::Task<DamageLineIndicator*> TakeTargetLineIndicator() override {
        return engine::Task<DamageLineIndicator*>::FromResult(nullptr);
    }
    engine::Task<DamageArcIndicator*> TakeArcIndicator(const AssetReference&) override {
        return engine::Task<DamageArcIndicator*>::FromResult(nullptr);
    }

    std::vector<engine::Component*> puts;
};

class RecordingShakes final : public IShakeHandlerService {
public:
    void Shake(const CameraShakeConfig*, float, engine::Component*) override { ++shakes; }
    void Shake(const CameraShakeConfig*, const engine::Vector3& position,
               engine::Component*) override {
        ++shakes;
        shakenAt = position;
    }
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
    };

    void PutComponent(engine::Component*) override {}
    engine::Task<Explosion*> CreateExplosion(AssetReference, const IExplosionConfig& config,
                                             IDamageable*, engine::Vector3 position,
                                             int damage) override {
        blasts.push_back({"explosion", position, config.Radius(), damage});
        return engine::Task<Explosion*>::FromResult(nullptr);
    }
    engine::Task<Explosion*> CreateExplosion(AssetReference, float radius, float, float,
                                             IDamageable*, engine::Vector3 position,
                                             int damage) override {
        blasts.push_back({"explosion", position, radius, damage});
        return engine::Task<Explosion*>::FromResult(nullptr);
    }
    engine::Task<DamageArea*> CreateDamageArea(AssetReference, IDamageable*,
                                               engine::Vector3 position, float radius, float, float,
                                               int damage) override {
        blasts.push_back({"damage area", position, radius, damage});
        return engine::Task<DamageArea*>::FromResult(nullptr);
    }
    engine::Task<LineExplosion*> CreateLineExplosion(AssetReference) override {
        ++lineExplosions;
        return engine::Task<LineExplosion*>::FromResult(nullptr);
    }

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

    engine::Task<Projectile*> TakeProjectile(AssetReference, IDamageable* owner,
                                             engine::Vector3 startPosition,
                                             TargetPositionRequest targetRequest,
                                             int damage) override {
        takes.push_back({startPosition, targetRequest, damage});
        if (next != nullptr) {
            next->gameObject()->SetActive(true);
            next->transform()->SetPosition(startPosition);
            next->Activate(owner, std::move(targetRequest), damage);
        }
        return engine::Task<Projectile*>::FromResult(next);
    }
    void PutComponent(engine::Component* item) override {
        puts.push_back(item);
        item->gameObject()->SetActive(false);
    }

    Projectile* next = nullptr;
    std::vector<Take> takes;
    std::vector<engine::Component*> puts;
};

// Each shot effect asked for: where and facing where.
class RecordingShots final : public IBossShotVfx {
public:
    void PlayCannonShot(engine::Vector3 position, engine::Vector3 forward) override {
        shots.emplace_back(position, forward);
    }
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
        void Stop() override { stopped = true; }
        void Put() override { put = true; }
    };

    std::shared_ptr<IPlayingEffect> PlayPooled(std::string address, engine::Vector3 position,
                                               engine::Transform* follow) override {
        auto effect = std::make_shared<Played>();
        effect->address = std::move(address);
        effect->position = position;
        effect->follow = follow;
        played.push_back(effect);
        return effect;
    }
    std::vector<std::shared_ptr<Played>> played;
};

struct AbilityFakes {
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
    AbilityRig()
        : AiRig([this](engine::DiContainer& c) {
              c.Bind<IIndicatorsService>().To<RecordingIndicators>().FromInstance(indicators);
              c.Bind<IShakeHandlerService>().To<RecordingShakes>().FromInstance(shakes);
              c.Bind<IEffectAreaFactory>().To<RecordingEffectAreas>().FromInstance(effectAreas);
              c.Bind<IProjectilePool>().To<RecordingProjectiles>().FromInstance(projectiles);
              c.Bind<IIndicatorsPool>().To<RecordingIndicatorsPool>().FromInstance(indicatorsPool);
              c.Bind<IBossShotVfx>().To<RecordingShots>().FromInstance(shotVfx);
              c.Bind<IPooledEffects>().To<RecordingEffects>().FromInstance(effects);
              c.Bind<engine::AssetRegistry>().FromInstance(configs.registry);
          }) {}

    // A clip of that length with events at the given times.
    static engine::ClipTransition Clip(const std::string& name, float length,
                                       std::vector<std::pair<float, std::string>> events = {}) {
        auto clip = std::make_shared<engine::AnimationClip>();
        clip->name = name;
        clip->length = length;
        for (auto& [time, text] : events) {
            clip->events.push_back({time, "Event", text});
        }
        engine::ClipTransition transition;
        transition.clip = engine::AssetRef<engine::AnimationClip>(name, std::move(clip));
        return transition;
    }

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
        engine::GameObject& enemy =
            Enemy<engine::PathFollower, AINavigation, Combat, EnemyStats, ClipRecorder,
                  AnimationEventHandler, Ps...>(std::move(tree), at, ConfigOf(type));
        enemy.GetComponent<EnemyStats>()->SetLevel(1);
        return enemy;
    }

    // A tree of that one task.
    template <typename T>
    static std::shared_ptr<const engine::behaviour::BehaviourTree> Single(const T& task) {
        engine::behaviour::TreeBuilder b("Single");
        return b.Root(b.Node(task)).Build();
    }
    // Runs the tree once from its root in frames of 1/60 s; the frames it took, -1 past `limit`.
    int RunToEnd(engine::GameObject& enemy, int limit = 600) {
        auto& tree = TreeOf(enemy);
        tree.restartWhenComplete = false;
        tree.EnableBehaviour();
        for (int frame = 1; frame <= limit; ++frame) {
            Tick(1, 1.0F / 60.0F);
            if (!tree.IsRunning()) {
                return frame;
            }
        }
        return -1;
    }
    // A target that outlives many hits.
    ActorHealth& Tough(Team team, const engine::Vector3& at) {
        ActorHealth& target = Target(team, at);
        target.SetMaxHealth(1000);
        return target;
    }
    static int Lost(const ActorHealth& target) { return 1000 - target.CurrentHealth(); }

    int Played(const std::string& key) const {
        int count = 0;
        for (const auto& record : soundLibrary.Records()) {
            count += record.action == engine::SoundRecord::Action::Play && record.key == key;
        }
        return count;
    }
};

}  // namespace game::ai_test
