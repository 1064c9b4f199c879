/*
 * Turns a speed or damage increase into a coloured, localized message with a sound. One flag in
 * Setup picks the colour, text key and sound; Init then places the text and starts the pulse,
 * which calls OnPulseStarted before Setup returns. Injection has to come before Setup: without the
 * services the bare key is shown and no sound plays.
 */
#include "ui/world/FloatingPowerInfo.h"

#include "engine/di/Instantiator.h"
#include "engine/scene/Transform.h"
#include "foundation/contracts/audiofx/ISounds.h"
#include "foundation/contracts/config/ILocalizationService.h"

namespace game {

void FloatingPowerInfo::Describe(engine::Schema<FloatingPowerInfo>& s) {
    s.Base<FloatingPulseInfo>();
    s.Field("speedColor", &FloatingPowerInfo::speedColor);
    s.Field("damageColor", &FloatingPowerInfo::damageColor);
    s.Field("speedTextSound", &FloatingPowerInfo::speedTextSound);
    s.Field("damageTextSound", &FloatingPowerInfo::damageTextSound);
}

void FloatingPowerInfo::InjectFrom(engine::IInstantiator& from) {
    from.InjectMethod(*this, &FloatingPowerInfo::Construct);
}

void FloatingPowerInfo::Construct(ILocalizationService& localizationService, ISounds& sounds) {
    localizationService_ = &localizationService;
    sounds_ = &sounds;
}

void FloatingPowerInfo::Setup(float amount, bool damage, const engine::Transform* attachToObject) {
    if (engine::Text* text = infoText.Get()) {
        text->SetColor(damage ? damageColor : speedColor);
    }
    const char* key = damage ? DAMAGE_POWER_UP_TEXT : SPEED_POWER_UP_TEXT;
    TextValues values;
    // The amount is a fraction, so 0.25 becomes 25 and is written as "25".
    values[0] = DefaultNumber(amount * 100.0F);
    std::string text = localizationService_ != nullptr
                           ? localizationService_->GetLocalizedString(key, values)
                           : std::string(key);
    // Stored before Init, because Init reaches OnPulseStarted through Animate; set afterwards, a
    // reused element would play the sound of its previous message.
    sound_ = damage ? damageTextSound : speedTextSound;
    Init(std::move(text), attachToObject, kUseDuration);
}

void FloatingPowerInfo::OnPulseStarted() {
    if (sounds_ != nullptr && !sound_.empty()) {
        sounds_->PlayAt(sound_, transform()->Position(), {});
    }
}

}  // namespace game
