#include "ui/world/WorldDialog.h"

#include <array>
#include <cstdio>
#include <utility>

#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "foundation/contracts/config/ILocalizationService.h"

namespace game {

void WorldDialog::InjectFrom(engine::IInstantiator& instantiator) {
    Dialog::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &WorldDialog::Construct);
}

void WorldDialog::Construct(ILocalizationService& localization) {
    localization_ = &localization;
}

template <typename T>
T& WorldDialog::Take(const char* name) {
    if (!IsActive()) {
        Open();
    }
    for (T* pooled : gameObject()->GetComponentsInChildren<T>(true)) {
        if (!pooled->gameObject()->ActiveSelf()) {
            pooled->gameObject()->SetActive(true);
            return *pooled;
        }
    }
    engine::GameObject* object = GetWorld().CreateGameObject(name, *transform());
    return *object->AddComponent<T>();
}

FloatingHealthbar& WorldDialog::ShowHealthbar(IActorHealth& source, HealthbarRequest request) {
    auto& bar = Take<FloatingHealthbar>("FloatingHealthbar");
    bar.Show(source, std::move(request));
    return bar;
}

DamageText& WorldDialog::ShowDamageText(std::int32_t amount, const engine::Transform& at,
                                        bool isCritical) {
    auto& text = Take<DamageText>("DamageText");
    text.Show(amount, at.Position(), isCritical);
    return text;
}

FloatingInfo& WorldDialog::ShowTooLowLevelInfo(std::int32_t requiredLevel,
                                               const engine::Vector3& at,
                                               std::function<void()> onComplete) {
    TextValues values;
    values[0] = std::to_string(requiredLevel);
    std::string text = localization_ != nullptr
                           ? localization_->GetLocalizedString(LOW_LEVEL_TEXT, values)
                           : std::string(LOW_LEVEL_TEXT);
    auto& info = Take<FloatingInfo>("FloatingInfo");
    info.Show(std::move(text), at, std::move(onComplete));
    return info;
}

FloatingInfo& WorldDialog::ShowPowerInfo(float amount, bool isDamage,
                                         const engine::Transform& target) {
    const char* key = isDamage ? DAMAGE_POWER_UP_TEXT : SPEED_POWER_UP_TEXT;
    std::array<char, 32> percent{};
    std::snprintf(percent.data(), percent.size(), "%g", static_cast<double>(amount * 100.0F));
    TextValues values;
    values[0] = percent.data();
    std::string text =
        localization_ != nullptr ? localization_->GetLocalizedString(key, values) : key;
    auto& info = Take<FloatingInfo>("FloatingInfo");
    info.Show(std::move(text), target.Position(), nullptr);
    return info;
}

}  // namespace game
