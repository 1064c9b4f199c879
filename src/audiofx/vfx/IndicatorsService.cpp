/*
 * Takes indicators from the pool, places them and starts their display. Each take goes through
 * Guarded, which turns an exception into a logged null; Placeable then checks the indicators that
 * need a parent. Line and arc indicators share Attached, the target telegraph needs both its
 * halves, and the radius indicator stands at a position with no parent to check. A null result
 * means nothing is shown; an indicator handed to the caller is not put back by this service later.
 */
#include "audiofx/vfx/IndicatorsService.h"

#include <exception>
#include <string>

#include "assets/AssetReference.h"
#include "combat/projectiles/DamageLineIndicator.h"
#include "combat/projectiles/DamageZoneIndicator.h"
#include "engine/core/Log.h"
#include "engine/math/Quaternion.h"
#include "foundation/contracts/audiofx/IIndicatorsPool.h"

namespace game {
namespace {

// Under `parent` at its origin, facing its way, at unit scale.
void AttachTo(engine::Component& indicator, engine::Transform& parent) {
    engine::Transform& placed = *indicator.transform();
    // With false the local values are kept rather than the world ones, and the next three lines
    // overwrite what an earlier use left.
    placed.SetParent(&parent, false);
    placed.SetLocalPosition(engine::Vector3::zero);
    placed.SetLocalRotation(engine::Quaternion::identity);
    placed.SetLocalScale(engine::Vector3::one);
}

// A take that fails (a template the catalog lacks) gives null, logged with its reason.
template <typename Indicator>
engine::Task<Indicator*> Guarded(engine::Task<Indicator*> take, std::string what) {
    // Copied out of the handler, since the exception and its text may end with it.
    std::string problem;
    try {
        co_return co_await take;
    } catch (const std::exception& error) {
        problem = error.what();
    }
    engine::log::Error("[IndicatorsService] The " + what +
                       " indicator could not be taken: " + problem);
    co_return nullptr;
}

// False for a take that gave nothing (its template is missing, logged) or whose parent is gone
// meanwhile; such an indicator goes straight back.
bool Placeable(IIndicatorsPool& pool, engine::Component* indicator, const engine::Transform* parent,
               const char* what) {
    if (indicator == nullptr) {
        engine::log::Error(std::string("[IndicatorsService] No ") + what +
                           " indicator could be taken; nothing is shown");
        return false;
    }
    if (parent == nullptr) {
        pool.Put(indicator);
        return false;
    }
    return true;
}

}  // namespace

// Not a coroutine itself: it turns both references into weak handles at once, because either
// transform may be destroyed while TargetLine waits.
engine::Task<std::pair<DamageLineIndicator*, DamageLineIndicator*>>
IndicatorsService::DisplayTargetLineIndicator(engine::Transform& attacker,
                                              engine::Transform& target, float chargeTime) {
    return TargetLine(engine::Ref<engine::Transform>(&attacker),
                      engine::Ref<engine::Transform>(&target), chargeTime);
}

engine::Task<std::pair<DamageLineIndicator*, DamageLineIndicator*>> IndicatorsService::TargetLine(
    engine::Ref<engine::Transform> attacker, engine::Ref<engine::Transform> target,
    float chargeTime) {
    DamageLineIndicator* line =
        co_await Guarded(indicatorsPool_.TakeTargetLineIndicator(), "target line");
    DamageLineIndicator* arrow =
        co_await Guarded(indicatorsPool_.TakeTargetArrowIndicator(), "target arrow");
    // Both checks run before the decision, so a half whose parent is gone is already back in the
    // pool. If the target dies during the takes, Placeable returns the arrow, the block below
    // returns the line, and the caller gets two nulls.
    const bool lineShown = Placeable(indicatorsPool_, line, attacker.Get(), "target line");
    const bool arrowShown = Placeable(indicatorsPool_, arrow, target.Get(), "target arrow");
    if (!lineShown || !arrowShown) {
        // Half a telegraph would mislead: the other half goes back too.
        if (lineShown) {
            indicatorsPool_.Put(line);
        }
        if (arrowShown) {
            indicatorsPool_.Put(arrow);
        }
        co_return std::pair<DamageLineIndicator*, DamageLineIndicator*>{nullptr, nullptr};
    }
    // The handles need no new test: Placeable has just found them live, and nothing is awaited in
    // between.
    AttachTo(*line, *attacker.Get());
    AttachTo(*arrow, *target.Get());
    // Each half gets the transform at the other end: the line sits on the attacker and is given
    // the target, the arrow the reverse.
    line->Display(chargeTime, target.Get());
    arrow->Display(chargeTime, attacker.Get());
    co_return std::pair{line, arrow};
}

engine::Task<DamageZoneIndicator*> IndicatorsService::DisplayRadiusIndicator(
    const AssetReference& assetRef, const engine::Vector3& position, float radius, float growTime,
    float stayDuration, IDamageable* owner) {
    // The arguments may be gone once the take finishes.
    const std::string guid = assetRef.AssetGUID();
    const engine::Vector3 at = position;
    DamageZoneIndicator* zone =
        co_await Guarded(indicatorsPool_.TakeRadiusIndicator(assetRef), "radius " + guid);
    // After a throw this is the second log line: Guarded gives the reason, this one the outcome.
    if (zone == nullptr) {
        engine::log::Error("[IndicatorsService] No radius indicator could be taken for " + guid +
                           "; nothing is shown");
        co_return nullptr;
    }
    zone->transform()->SetPosition(at);
    zone->Display(radius, growTime, stayDuration, owner);
    co_return zone;
}

engine::Task<DamageLineIndicator*> IndicatorsService::DisplayLineIndicator(
    const AssetReference& assetRef, engine::Transform& attacker, float chargeTime) {
    // The label is built and the attacker made a weak handle before this returns, so Attached
    // itself holds neither of the caller's references.
    return Attached(
        Guarded(indicatorsPool_.TakeDamageLineIndicator(assetRef), "line " + assetRef.AssetGUID()),
        engine::Ref<engine::Transform>(&attacker), chargeTime);
}

engine::Task<DamageArcIndicator*> IndicatorsService::DisplayArcIndicator(
    const AssetReference& assetRef, engine::Transform& attacker, float chargeTime) {
    return Attached(
        Guarded(indicatorsPool_.TakeArcIndicator(assetRef), "arc " + assetRef.AssetGUID()),
        engine::Ref<engine::Transform>(&attacker), chargeTime);
}

template <typename Indicator>
engine::Task<Indicator*> IndicatorsService::Attached(engine::Task<Indicator*> take,
                                                     engine::Ref<engine::Transform> attacker,
                                                     float chargeTime) {
    // The attacker is looked up after this wait, because it may be destroyed meanwhile.
    Indicator* indicator = co_await take;
    if (!Placeable(indicatorsPool_, indicator, attacker.Get(), "line")) {
        co_return nullptr;
    }
    AttachTo(*indicator, *attacker.Get());
    indicator->Display(chargeTime);
    co_return indicator;
}

}  // namespace game
