/*
 * Carries a hit from arrival to death. A harvesting hit is first checked against the object's
 * level and passed to the damage facade; TakeDamage then applies the delivered damage, tells
 * listeners, shows the bar and the number, and calls Die once health is at 0 or below. Bars and
 * hints belong to the world dialog: the object keeps references to them, which their callbacks
 * clear. Without a UI manager or dialog, health works the same and nothing is shown.
 */
#include "world/destructibles/Destructable.h"

#include <algorithm>
#include <limits>
#include <string>
#include <utility>

#include "engine/core/Log.h"
#include "engine/di/Instantiator.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/schema/ValueTypeSchemas.h"
#include "foundation/contracts/combat/IDamageFacade.h"
#include "foundation/contracts/ui/IUIManager.h"
#include "ui/world/WorldDialog.h"

namespace game {

namespace {

// Brings a 64-bit result back into 32 bits by stopping at the limits instead of wrapping:
// 2147483650 becomes 2147483647.
std::int32_t Saturated(std::int64_t value) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(
        value, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

// Read data can put any number into the enum; 3, for example, matches no team and is refused.
bool KnownTeam(game::Team team) {
    return team == game::Team::Neutral || team == game::Team::Player || team == game::Team::Enemy;
}

}  // namespace

void Destructable::Describe(engine::Schema<Destructable>& s) {
    s.Field("healthbarColorPreset", &Destructable::healthbarColorPreset);
    s.Field("floatingInfoOrigin", &Destructable::floatingInfoOrigin);
    s.Field("originOffset", &Destructable::originOffset);
    s.Field("team", &Destructable::team);
    s.AfterRead([](Destructable& destructable, engine::ReadContext& context) {
        if (!KnownTeam(destructable.team)) {
            context.Fail("team " + std::to_string(static_cast<int>(destructable.team)) +
                         " is none of Neutral (1), Player (2) and Enemy (4)");
        }
    });
}

void Destructable::InjectFrom(engine::IInstantiator& instantiator) {
    instantiator.InjectMethod(*this, &Destructable::Construct);
}

void Destructable::Construct(IUIManager& uiManager, IDamageFacade& damageFacade) {
    uiManager_ = &uiManager;
    damageFacade_ = &damageFacade;
}

void Destructable::InitHealth(std::int32_t health) {
    // Leaves isDead_ as it is; Revive is the step that also clears it.
    currentHealth_ = health;
    maxHealth_ = health;
}

void Destructable::SetMaxHealth(std::int32_t maxHealth) {
    // The upper bound is kept at 0 or more, because std::clamp needs its bounds in order. A health
    // of 80 under a new maximum of 50 becomes 50, an overkilled -20 becomes 0, and a raised
    // maximum heals nothing.
    currentHealth_ = std::clamp(currentHealth_, 0, std::max(maxHealth, 0));
    maxHealth_ = maxHealth;
}

void Destructable::ToggleIndestructible(bool value) {
    // Writes both flags, so it also replaces whatever SetDamageable set before. Invincibility
    // protects the health in TakeDamage; the toggle merely answers CanBeDamaged.
    invincible_ = value;
    canBeDamagedToggle_ = !value;
}

bool Destructable::CanBeDamaged() const {
    return canBeDamagedToggle_ && currentHealth_ > 0 && AdditionalCanBeDamagedCheck();
}

engine::Vector3 Destructable::TargetingOrigin() const {
    return transform()->Position() + originOffset;
}

engine::Vector3 Destructable::FloatingInfoOrigin() const {
    return transform()->Position() + floatingInfoOrigin;
}

void Destructable::GetHarvestingHit(IDamageable& attacker, HarvestingHitInfo harvestingHitInfo) {
    // An equal level is enough: a level 3 tool harvests a level 3 object, a level 2 tool gets the
    // hint.
    if (harvestingHitInfo.dealerLevel >= Level()) {
        DamageArgs args;
        args.damage = harvestingHitInfo.damage;
        args.attacker = &attacker;
        args.damageTarget = this;
        // The hit's origin is this object's own position, not the attacker's.
        args.damageOrigin = transform()->Position();
        args.damageType = DamageType::HarvestTool;
        if (damageFacade_ != nullptr) {
            damageFacade_->ApplyDamage(args);
        }
        return;
    }
    if (floatingInfo_) {
        return;
    }
    WorldDialog* dialog = uiManager_ != nullptr ? uiManager_->GetDialog<WorldDialog>() : nullptr;
    if (dialog != nullptr) {
        // The hint hands the slot back itself once it faded.
        floatingInfo_ =
            &dialog->ShowTooLowLevelInfo(Level(), FloatingInfoOrigin(), [this, alive = Watch()] {
                // The hint may outlast this object, so the watch is asked before any member is
                // touched.
                if (!alive.Expired()) {
                    floatingInfo_.Reset();
                }
            });
    }
}

void Destructable::TakeDamage(DamageArgs damageArgs) {
    // Stored before the checks below, so LastDamageArgs also shows hits that changed nothing.
    damageArgs_ = CalculateFinalDamageArguments(damageArgs);
    // A copy, since a listener below may deal another hit and overwrite damageArgs_ while this one
    // is still being reported.
    const DamageArgs final = damageArgs_;
    if (final.damage == 0 || currentHealth_ < 1) {
        return;
    }
    // A bar already on show is kept; otherwise one without the constant lifetime is asked for
    // before the health drops.
    if (!HealthbarShown()) {
        ShowHealthbar(false);
    }
    if (!invincible_) {
        // Subtracted in 64 bits and not stopped at 0: a hit of 50 on 30 health leaves -20.
        currentHealth_ = Saturated(std::int64_t{currentHealth_} - final.damage);
        onHealthChanged_.Raise();
    }
    // Raised for invincible objects too, which also show the damage number although their health
    // stays.
    onDamageTaken_.Raise(final);
    if (WorldDialog* dialog =
            uiManager_ != nullptr ? uiManager_->GetDialog<WorldDialog>() : nullptr) {
        dialog->ShowDamageText(final.damage, *transform(), final.criticalDamage);
    }
    // Read again after the listeners have run, so one that healed the object above 0 prevents the
    // death.
    if (currentHealth_ <= 0) {
        Die(final);
    }
}

void Destructable::Die(const DamageArgs& damageArgs) {
    // Further calls end here until Heal or Revive clears the flag, so a death is reported once.
    if (isDead_) {
        return;
    }
    if (FloatingHealthbar* bar = floatingHealthbar_.Get()) {
        // The reference is dropped before the bar is switched off, so code that runs on the switch
        // already finds no bar shown.
        floatingHealthbar_.Reset();
        bar->gameObject()->SetActive(false);
    }
    onDie_.Raise();
    onDeath_.Raise(nullptr, damageArgs);
    isDead_ = true;
}

void Destructable::Heal(std::int32_t amount) {
    if (amount < 0) {
        return;
    }
    // With a maximum of 100, healing -20 by 30 gives 30, not 10, and healing 90 by 30 stops at
    // 100.
    currentHealth_ = Saturated(std::min<std::int64_t>(
        maxHealth_, std::int64_t{std::max(currentHealth_, 0)} + std::int64_t{amount}));
    onHealthChanged_.Raise();
    isDead_ = false;
}

void Destructable::ToggleHealthBar(bool value) {
    if (value && !HealthbarShown()) {
        ShowHealthbar(true);
    } else if (!value) {
        if (FloatingHealthbar* bar = floatingHealthbar_.Get(); bar != nullptr && HealthbarShown()) {
            bar->EndLifetime();
        }
    }
}

bool Destructable::HealthbarShown() const {
    const FloatingHealthbar* bar = floatingHealthbar_.Get();
    // A bar that exists but is inactive counts as not shown, so the next hit asks for a new one.
    return bar != nullptr && bar->IsActiveAndEnabled();
}

void Destructable::ShowHealthbar(bool constantLifetime) {
    WorldDialog* dialog = uiManager_ != nullptr ? uiManager_->GetDialog<WorldDialog>() : nullptr;
    if (dialog == nullptr) {
        return;
    }
    HealthbarRequest request;
    request.offset = floatingInfoOrigin;
    request.constantLifetime = constantLifetime;
    if (const HealthbarColorPreset* preset = healthbarColorPreset.Get()) {
        request.mainColor = preset->mainColor;
        // Without a preset the request keeps its own default colours.
        request.secondaryColor = preset->secondaryColor;
    } else if (!std::exchange(missingPresetLogged_, true)) {
        engine::log::Error("\"" + gameObject()->Name() +
                           "\" has no health bar colour preset; its bar shows plain colours");
    }
    request.onHide = [this, alive = Watch()] {
        // The bar may be hidden after this object is gone; the watch then keeps the callback away
        // from its members.
        if (!alive.Expired()) {
            floatingHealthbar_.Reset();
        }
    };
    floatingHealthbar_ = &dialog->ShowHealthbar(*this, std::move(request));
}

}  // namespace game
