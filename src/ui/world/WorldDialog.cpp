/*
 * Hands out floating elements for the Show calls, opening the dialog first if it is inactive. Most
 * calls go through Take, which finds or makes an element, and then run the element's own Setup
 * with the caller's values. Resource pile infos are the exception: they come from the pool or not
 * at all. The pool, localization and instantiator arrive by injection, and the code has a fallback
 * for each of them being absent.
 */
#include "ui/world/WorldDialog.h"

#include <string>
#include <utility>

#include "assets/pools/GameObjectPool.h"
#include "engine/core/Log.h"
#include "engine/di/Instantiator.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "foundation/contracts/config/ILocalizationService.h"
#include "foundation/contracts/economy/IResourcePileFloatingInfo.h"

namespace game {

void WorldDialog::InjectFrom(engine::IInstantiator& instantiator) {
    Dialog::InjectFrom(instantiator);
    // Kept beyond this call, because Take injects the objects it creates later on.
    instantiator_ = &instantiator;
    instantiator.InjectMethod(*this, &WorldDialog::Construct);
}

void WorldDialog::Construct(ILocalizationService& localization,
                            std::vector<FloatingInfoPool*> pools) {
    localization_ = &localization;
    // Just the first pool is used; an empty list leaves null, which sends Take to the dialog's own
    // children.
    floatingInfoPool_ = pools.empty() ? nullptr : pools.front();
}

// Tries three sources in order: the pool, an inactive child of the dialog, a new child object. The
// last one cannot come up empty, which is why a reference is returned. The name is used for a new
// object only.
template <typename T>
T& WorldDialog::Take(const char* name) {
    if (!IsActive()) {
        Open();
    }
    if (floatingInfoPool_ != nullptr) {
        if (T* pooled = floatingInfoPool_->Take<T>()) {
            return *pooled;
        }
    }
    // An element that has finished is inactive, so the search has to include inactive children.
    // Active ones are still on screen and are passed over; the chosen one is activated before its
    // Setup runs.
    for (T* own : gameObject()->GetComponentsInChildren<T>(true)) {
        if (!own->gameObject()->ActiveSelf()) {
            own->gameObject()->SetActive(true);
            return *own;
        }
    }
    engine::GameObject* object = GetWorld().CreateGameObject(name, *transform());
    T* created = nullptr;
    {
        // The block bounds the guard's life: the component is added and injected while it is held,
        // and it is released before the caller runs Setup.
        auto dormant = GetWorld().Dormant();
        created = object->AddComponent<T>();
        if (instantiator_ != nullptr) {
            instantiator_->InjectGameObject(*object);
        }
    }
    return *created;
}

// Without a localization service the key itself becomes the text, and the values are dropped.
std::string WorldDialog::Localized(const char* key, const TextValues& values) const {
    return localization_ != nullptr ? localization_->GetLocalizedString(key, values)
                                    : std::string(key);
}

FloatingHealthbar& WorldDialog::ShowHealthbar(IActorHealth& source, HealthbarRequest request) {
    auto& bar = Take<FloatingHealthbar>("FloatingHealthbar");
    bar.Setup(source, std::move(request));
    return bar;
}

FloatingDamageInfo& WorldDialog::ShowDamageText(std::int32_t amount, const engine::Transform& at,
                                                bool isCritical) {
    auto& text = Take<FloatingDamageInfo>("FloatingDamageInfo");
    text.Setup(amount, &at, isCritical);
    return text;
}

FloatingCurrencyInfo& WorldDialog::ShowCurrencyText(std::int32_t amount,
                                                    const engine::Transform& at) {
    auto& text = Take<FloatingCurrencyInfo>("FloatingCurrencyInfo");
    text.Setup(amount, &at);
    return text;
}

FloatingInfo& WorldDialog::ShowTooLowLevelInfo(std::int32_t requiredLevel,
                                               const engine::Vector3& at,
                                               std::function<void()> onComplete) {
    TextValues values;
    // The level fills value 0 as plain digits, so level 12 is passed as "12".
    values[0] = std::to_string(requiredLevel);
    auto& info = Take<FloatingInfo>("FloatingInfo");
    info.Setup(Localized(LOW_LEVEL_TEXT, values), at, std::move(onComplete));
    return info;
}

FloatingInfo& WorldDialog::ShowCantBeHarvested(const engine::Vector3& at,
                                               std::function<void()> onComplete) {
    auto& info = Take<FloatingInfo>("FloatingInfo");
    info.Setup(Localized(CANT_BE_HARVESTED_TEXT), at, std::move(onComplete));
    return info;
}

// The amount is a fraction, which the element's Setup multiplies by 100: 0.25 is shown as 25.
FloatingPowerInfo& WorldDialog::ShowPowerInfo(float amount, bool isDamage,
                                              const engine::Transform& target) {
    auto& info = Take<FloatingPowerInfo>("FloatingPowerInfo");
    info.Setup(amount, isDamage, &target);
    return info;
}

FloatingHealingInfo& WorldDialog::ShowHealingInfo(float amount, const engine::Transform& target) {
    auto& info = Take<FloatingHealingInfo>("FloatingHealingInfo");
    info.Setup(amount, &target);
    return info;
}

// Returns null when there is no pool or the pool has no such element, so callers must check.
// Take's fallback does not fit here, since the element is asked for by its interface and no
// concrete type is known to create.
IResourcePileFloatingInfo* WorldDialog::ShowResourcePileInfo(ResourcePile& resourcePile) {
    if (!IsActive()) {
        Open();
    }
    if (floatingInfoPool_ == nullptr) {
        engine::log::Error("WorldDialog: no floating-info pool for a resource pile info");
        return nullptr;
    }
    // The pool logs a missing kind itself.
    IResourcePileFloatingInfo* info = floatingInfoPool_->TakeKindOf<IResourcePileFloatingInfo>();
    if (info != nullptr) {
        info->Setup(resourcePile);
    }
    return info;
}

}  // namespace game
