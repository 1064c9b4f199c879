/*
 * Sends currency icons flying from a spawn point to the counter that shows the currency. Show
 * picks the target, the sounds and the impact callback, then takes a flight of the right type from
 * the current pool and starts that one, so the object it is called on is just the launcher. The
 * overload with a normalized count converts it to a number of icons and hands over to the other.
 */
#include "audiofx/vfx/CurrencyFlight.h"

#include <cmath>
#include <utility>

#include "audiofx/vfx/FlightPool.h"
#include "engine/core/Log.h"
#include "engine/di/Instantiator.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"
#include "foundation/contracts/audiofx/ISounds.h"
#include "foundation/contracts/ui/IUIManager.h"
#include "liveops/BonusUpgradeDialog.h"
#include "liveops/battlepass/BattlepassDialog.h"
#include "shop/ui/ShopDialog.h"
#include "ui/hud/GameplayDialog.h"
#include "ui/hud/HeaderDialog.h"
#include "ui/hud/ResourcesHeader.h"

namespace game {
namespace {

bool IsOpen(const Dialog* dialog) {
    return dialog != nullptr && dialog->IsActive();
}

// These screens show the header, so their rewards land on its counters. One not built yet is
// closed, and a flight does not build it.
bool HeaderScreenIsOpen(IUIManager& uiManager) {
    return IsOpen(uiManager.GetBuiltDialog<ShopDialog>()) ||
           IsOpen(uiManager.GetBuiltDialog<BattlepassDialog>()) ||
           IsOpen(uiManager.GetBuiltDialog<BonusUpgradeDialog>());
}

}  // namespace

void CurrencyFlight::Describe(engine::Schema<CurrencyFlight>& s) {
    s.Base<ParticleFlight>();
    s.Field("type", &CurrencyFlight::type);
    s.Implements<ICurrencyFlight>();
}

void CurrencyFlight::InjectFrom(engine::IInstantiator& from) {
    ParticleFlight::InjectFrom(from);
    from.InjectMethod(*this, &CurrencyFlight::Construct);
}

void CurrencyFlight::Construct(IUIManager& uiManager) {
    uiManager_ = &uiManager;
}

int CurrencyFlight::IconsFor(float normalizedCount) {
    // A count of 0.25 gives 25 icons plus kExtraIcons. In the default rounding mode a tie goes to
    // the even number, so 12.5 becomes 12.
    return static_cast<int>(std::nearbyint(normalizedCount * 100.0f)) + kExtraIcons;
}

void CurrencyFlight::Show(const engine::Vector3& spawnPosition, CurrencyType currency,
                          float normalizedCount, Callback onImpact, Callback onEnd,
                          const std::string& /*spawnSound*/, const std::string& /*countSound*/) {
    // Sound names passed by the caller are ignored, since the other overload picks them by
    // currency. The empty argument is the first-impact callback, which this form does not offer.
    Show(spawnPosition, currency, IconsFor(normalizedCount), {}, std::move(onImpact),
         std::move(onEnd));
}

void CurrencyFlight::Show(const engine::Vector3& spawnPosition, CurrencyType currency, int amount,
                          Callback onFirstImpact, Callback onImpact, Callback onEnd) {
    engine::Transform* target = nullptr;
    CurrencyWidget* counter = nullptr;
    if (uiManager_ != nullptr && HeaderScreenIsOpen(*uiManager_)) {
        if (auto* header = uiManager_->GetDialog<HeaderDialog>()) {
            counter = header->Counter(currency);
            target = counter != nullptr ? counter->Icon() : nullptr;
        }
    }
    // Reached with no header screen open, or when the header offers no icon for this currency; the
    // HUD's default resource position then serves for any currency.
    if (target == nullptr && uiManager_ != nullptr) {
        auto* hud = uiManager_->GetDialog<GameplayDialog>();
        ResourcesHeader* resources = hud != nullptr ? hud->GetResourcesHeader() : nullptr;
        target = resources != nullptr ? resources->DefaultResourceTransform() : nullptr;
    }
    if (target == nullptr) {
        engine::log::Error("[CurrencyFlight] no counter to fly " +
                           std::to_string(static_cast<int>(currency)) + " into");
        return;
    }
    if (counter != nullptr) {
        // The icons land later, when the counter may be gone, so the callback holds a Ref and
        // looks it up on impact. The caller's own callback runs before the pop.
        engine::Ref<CurrencyWidget> popped = counter;
        onImpact = [popped, onImpact = std::move(onImpact)] {
            if (onImpact) {
                onImpact();
            }
            if (CurrencyWidget* live = popped.Get()) {
                live->Pop();
            }
        };
    }
    const Events* events = Sounds() != nullptr ? &Sounds()->Events() : nullptr;
    const bool soft = currency == CurrencyType::SoftCurrency;
    // Currencies other than soft share the hard currency sounds.
    const std::string spawnSound =
        events == nullptr ? "" : (soft ? events->softCurrencyFlight : events->hardCurrencyFlight);
    const std::string countSound =
        events == nullptr ? "" : (soft ? events->softCurrencyCount : events->hardCurrencyCount);
    FlightPool* pool = FlightPool::Current();
    if (pool == nullptr) {
        engine::log::Error("Pool is null");
        return;
    }
    // Flights differ by currency type, so the pool is asked for one whose type matches.
    auto* flight = pool->Take<CurrencyFlight>(std::function<bool(CurrencyFlight&)>(
        [currency](CurrencyFlight& candidate) { return candidate.type == currency; }));
    // Gives up without a log entry. As with the earlier returns, none of the caller's callbacks is
    // run, so onEnd cannot be relied on after a failed start.
    if (flight == nullptr) {
        return;
    }
    // The target's position is read once, at launch.
    flight->Create(spawnPosition, target->Position(), amount, std::move(onFirstImpact),
                   std::move(onImpact), std::move(onEnd), spawnSound, countSound);
}

}  // namespace game
