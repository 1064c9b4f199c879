/*
 * Fakes for the services that abilities call, and a rig that binds them to the service interfaces.
 * A request reaches a fake through the container; the fake notes what was asked and usually
 * returns an already completed task, and the test reads the notes afterwards. Results are null
 * unless the test stocked something, so calling code goes on at once with nothing to show. Held
 * line requests are the exception: they complete when the test releases them. The rig also builds
 * fighters and runs their trees frame by frame.
 */
#include "tests/combat/ai/AbilityRig.h"

namespace game::ai_test {

ClipRecorder::~ClipRecorder() = default;

// The overloads end in the one that takes a clip alone, so a clip is recorded once whichever is
// called; mode, flag and float are dropped.
void ClipRecorder::PlaySingleAnimation(const engine::ClipTransition& clip, Callback onEnd, bool,
                                       float) {
    PlayAnimation(clip, std::move(onEnd));
}

void ClipRecorder::PlayAnimation(const engine::ClipTransition& clip, AnimationPlayMode,
                                 Callback onEnd) {
    PlayAnimation(clip, std::move(onEnd));
}

// The clip is recorded before the end call runs, so a clip started from inside that call comes
// after it in `played`. The end call has finished by the time this method returns.
void ClipRecorder::PlayAnimation(const engine::ClipTransition& clip, Callback onEnd) {
    PlayAnimation(clip);
    if (onEnd) {
        onEnd();
    }
}

void ClipRecorder::PlayAnimation(const engine::ClipTransition& clip) {
    const engine::AnimationClip* asset = clip.clip.Get();
    played.push_back(asset != nullptr ? asset->name : "<none>");
}

RecordingIndicators::~RecordingIndicators() = default;

engine::Task<std::pair<DamageLineIndicator*, DamageLineIndicator*>>
RecordingIndicators::DisplayTargetLineIndicator(engine::Transform& attacker,
                                                engine::Transform& target, float chargeTime) {
    // Addresses are kept, so the transforms must still exist when a test reads through them. The
    // charge time sits at the same index in `lineTimes`.
    lines.push_back({&attacker, &target});
    lineTimes.push_back(chargeTime);
    return engine::Task<std::pair<DamageLineIndicator*, DamageLineIndicator*>>::FromResult(
        {nullptr, nullptr});
}

engine::Task<DamageZoneIndicator*> RecordingIndicators::DisplayRadiusIndicator(
    const AssetReference&, const engine::Vector3& position, float radius, float growTime,
    float stay, IDamageable*) {
    zones.push_back({position, radius, growTime, stay});
    // Stock goes out oldest first, one per request; an empty stock gives null, and the request is
    // recorded all the same.
    DamageZoneIndicator* zone = zoneStock.empty() ? nullptr : zoneStock.front();
    if (zone != nullptr) {
        zoneStock.erase(zoneStock.begin());
    }
    return engine::Task<DamageZoneIndicator*>::FromResult(zone);
}

engine::Task<DamageLineIndicator*> RecordingIndicators::DisplayLineIndicator(const AssetReference&,
                                                                             engine::Transform&,
                                                                             float chargeTime) {
    lineCharges.push_back(chargeTime);
    DamageLineIndicator* line = lineStock.empty() ? nullptr : lineStock.front();
    if (line != nullptr) {
        lineStock.erase(lineStock.begin());
    }
    // The line has already left the stock, so a held request keeps its own line however many
    // follow. The task returned here stays open until ReleaseLine.
    if (holdLines) {
        heldLines.emplace_back();
        heldLines.back().second = line;
        return heldLines.back().first.GetTask();
    }
    return engine::Task<DamageLineIndicator*>::FromResult(line);
}

// Needs at least one held request, as the front of the list is read without a check.
void RecordingIndicators::ReleaseLine() {
    auto [source, line] = heldLines.front();
    // Removed before the result is set: code waiting on the task may run inside that call and ask
    // for another line, which would change the list.
    heldLines.erase(heldLines.begin());
    source.TrySetResult(line);
}

engine::Task<DamageArcIndicator*> RecordingIndicators::DisplayArcIndicator(const AssetReference&,
                                                                           engine::Transform&,
                                                                           float) {
    return engine::Task<DamageArcIndicator*>::FromResult(nullptr);
}

RecordingIndicatorsPool::~RecordingIndicatorsPool() = default;

void RecordingIndicatorsPool::Put(engine::Component* item) {
    puts.push_back(item);
    item->gameObject()->SetActive(false);
}

// Walks from the back, so {a, b} lands in `puts` as b, a. The caller's list is empty afterwards.
void RecordingIndicatorsPool::Put(std::vector<engine::Component*>& items) {
    for (auto it = items.rbegin(); it != items.rend(); ++it) {
        Put(*it);
    }
    items.clear();
}

engine::Task<DamageZoneIndicator*> RecordingIndicatorsPool::TakeRadiusIndicator(
    const AssetReference&) {
    return engine::Task<DamageZoneIndicator*>::FromResult(nullptr);
}

engine::Task<DamageLineIndicator*> RecordingIndicatorsPool::TakeDamageLineIndicator(
    const AssetReference&) {
    return engine::Task<DamageLineIndicator*>::FromResult(nullptr);
}

engine::Task<ShadowIndicator*> RecordingIndicatorsPool::TakeShadowIndicator(const AssetReference&) {
    return engine::Task<ShadowIndicator*>::FromResult(nullptr);
}

engine::Task<DamageLineIndicator*> RecordingIndicatorsPool::TakeTargetArrowIndicator() {
    return engine::Task<DamageLineIndicator*>::FromResult(nullptr);
}

engine::Task<DamageLineIndicator*> RecordingIndicatorsPool::TakeTargetLineIndicator() {
    return engine::Task<DamageLineIndicator*>::FromResult(nullptr);
}

engine::Task<DamageArcIndicator*> RecordingIndicatorsPool::TakeArcIndicator(const AssetReference&) {
    return engine::Task<DamageArcIndicator*>::FromResult(nullptr);
}

RecordingShakes::~RecordingShakes() = default;

// Shares its count with the overload that takes a float; `shakenAt` holds the position of the
// latest call to this one.
void RecordingShakes::Shake(const CameraShakeConfig*, const engine::Vector3& position,
                            engine::Component*) {
    ++shakes;
    shakenAt = position;
}

RecordingEffectAreas::~RecordingEffectAreas() = default;

engine::Task<Explosion*> RecordingEffectAreas::CreateExplosion(AssetReference,
                                                               const IExplosionConfig& config,
                                                               IDamageable*,
                                                               engine::Vector3 position,
                                                               int damage) {
    // Lifetime and interval stay 0 for explosions. This overload reads the radius from the
    // configuration and records the same kind as the one below.
    blasts.push_back({"explosion", position, config.Radius(), damage});
    return engine::Task<Explosion*>::FromResult(nullptr);
}

engine::Task<Explosion*> RecordingEffectAreas::CreateExplosion(AssetReference, float radius, float,
                                                               float, IDamageable*,
                                                               engine::Vector3 position,
                                                               int damage) {
    blasts.push_back({"explosion", position, radius, damage});
    return engine::Task<Explosion*>::FromResult(nullptr);
}

engine::Task<DamageArea*> RecordingEffectAreas::CreateDamageArea(AssetReference, IDamageable*,
                                                                 engine::Vector3 position,
                                                                 float radius, float lifeTime,
                                                                 float interval, int damage) {
    blasts.push_back({"damage area", position, radius, damage, lifeTime, interval});
    return engine::Task<DamageArea*>::FromResult(nullptr);
}

engine::Task<LineExplosion*> RecordingEffectAreas::CreateLineExplosion(AssetReference) {
    ++lineExplosions;
    return engine::Task<LineExplosion*>::FromResult(nullptr);
}

RecordingProjectiles::~RecordingProjectiles() = default;

engine::Task<Projectile*> RecordingProjectiles::TakeProjectile(AssetReference, IDamageable* owner,
                                                               engine::Vector3 startPosition,
                                                               TargetPositionRequest targetRequest,
                                                               int damage) {
    // Copied here because the request is moved into Activate below; recording it afterwards would
    // keep a moved-from one.
    takes.push_back({startPosition, targetRequest, damage});
    // `next` is not cleared, so later takes hand out the same projectile until the test sets
    // another. Its object is active and in place by the time Activate is called.
    if (next != nullptr) {
        next->gameObject()->SetActive(true);
        next->transform()->SetPosition(startPosition);
        next->Activate(owner, std::move(targetRequest), damage);
    }
    return engine::Task<Projectile*>::FromResult(next);
}

void RecordingProjectiles::PutComponent(engine::Component* item) {
    puts.push_back(item);
    item->gameObject()->SetActive(false);
}

RecordingShots::~RecordingShots() = default;

void RecordingShots::PlayCannonShot(engine::Vector3 position, engine::Vector3 forward) {
    shots.emplace_back(position, forward);
}

RecordingEffects::Played::~Played() = default;

RecordingEffects::~RecordingEffects() = default;

std::shared_ptr<IPlayingEffect> RecordingEffects::PlayPooled(std::string address,
                                                             engine::Vector3 position,
                                                             engine::Transform* follow) {
    auto effect = std::make_shared<Played>();
    effect->address = std::move(address);
    effect->position = position;
    effect->follow = follow;
    // The list and the caller share one object, so a later Stop or Put by the caller shows in the
    // test's entry, which also outlives the caller's handle.
    played.push_back(effect);
    return effect;
}

RecordingInput::~RecordingInput() = default;

void RecordingInput::Toggle(bool value) {
    // Set before the event is raised, so a listener that asks Enabled gets the new value. The
    // event goes out even when the value did not change.
    enabled = value;
    toggles.push_back(value);
    toggled_.Raise(value);
}

// The callback binds the fakes by instance, so they must exist before AiRig is constructed. They
// do, because AbilityFakes is the first base; members of this class would be built too late.
AbilityRig::AbilityRig()
    : AiRig([this](engine::DiContainer& c) {
          c.Bind<IIndicatorsService>().To<RecordingIndicators>().FromInstance(indicators);
          c.Bind<IShakeHandlerService>().To<RecordingShakes>().FromInstance(shakes);
          c.Bind<IEffectAreaFactory>().To<RecordingEffectAreas>().FromInstance(effectAreas);
          c.Bind<IProjectilePool>().To<RecordingProjectiles>().FromInstance(projectiles);
          c.Bind<IIndicatorsPool>().To<RecordingIndicatorsPool>().FromInstance(indicatorsPool);
          c.Bind<IBossShotVfx>().To<RecordingShots>().FromInstance(shotVfx);
          c.Bind<IPooledEffects>().To<RecordingEffects>().FromInstance(effects);
          c.Bind<engine::AssetRegistry>().FromInstance(configs.registry);
          c.Bind<IInputService>().To<RecordingInput>().FromInstance(input);
      }) {}

AbilityRig::~AbilityRig() = default;

engine::ClipTransition AbilityRig::Clip(const std::string& name, float length,
                                        std::vector<std::pair<float, std::string>> events) {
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

engine::GameObject& AbilityRig::FighterWith(
    std::shared_ptr<const engine::behaviour::BehaviourTree> tree, EnemyType type,
    const engine::Vector3& at, const Parts& more) {
    engine::GameObject& enemy =
        EnemyWith(std::move(tree), at, ConfigOf(type), [&more](engine::GameObject& object) {
            object.AddComponent<engine::PathFollower>();
            object.AddComponent<AINavigation>();
            object.AddComponent<Combat>();
            object.AddComponent<EnemyStats>();
            object.AddComponent<ClipRecorder>();
            object.AddComponent<AnimationEventHandler>();
            // Runs last, so the parts it adds find the common ones already on the object. `more`
            // is captured by reference, so the callback has to run before FighterWith returns.
            more(object);
        });
    enemy.GetComponent<EnemyStats>()->SetLevel(1);
    return enemy;
}

// Gives 1 when the tree ends in its first frame and -1 when it still runs after `limit` frames;
// the default of 600 is 10 s. The restart is turned off first, since a tree that began again might
// not be seen stopped, and it stays off afterwards.
int AbilityRig::RunToEnd(engine::GameObject& enemy, int limit) {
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

ActorHealth& AbilityRig::Tough(Team team, const engine::Vector3& at) {
    ActorHealth& target = Target(team, at);
    // Lost subtracts the current health from this same 1000, so the two must change together: 750
    // left means 250 lost.
    target.SetMaxHealth(1000);
    return target;
}

int AbilityRig::Played(const std::string& key) const {
    int count = 0;
    for (const auto& record : soundLibrary.Records()) {
        // The comparison adds 1 or 0, so other actions recorded for the same key do not count.
        count += record.action == engine::SoundRecord::Action::Play && record.key == key;
    }
    return count;
}

}  // namespace game::ai_test
