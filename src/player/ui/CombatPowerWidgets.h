#pragma once

#include <string>

#include "engine/core/Event.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "ui/core/Button.h"
#include "ui/core/Widget.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

class AnimatedValueText;
class IPerkService;
class IPlayerCalculatorFacade;
class IPlayerGameplayFacade;
class ISaveDataService;

// The inventory's combat power: the total, flashing from the first minor perk bought until the
// player taps it once (kept in the progress record).
class CPWidget final : public Button {
public:
    static constexpr const char* kFlashProperty = "_isEnabled";

    engine::Ref<engine::Text> cpText;
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Image> background;

    static void Describe(engine::Schema<CPWidget>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(ISaveDataService& saveData, IPerkService& perkService,
                   IPlayerCalculatorFacade& playerCalculatorFacade);

    void UpdateView();
    void HandleFlashing();
    // None until a minor perk is bought.
    bool Flashing() const { return flashing_; }
    void ClickPerformed() override;

protected:
    void Awake() override;

private:
    ISaveDataService* saveData_ = nullptr;
    IPerkService* perkService_ = nullptr;
    IPlayerCalculatorFacade* calculator_ = nullptr;
    bool flashing_ = false;
};

// The toast of a combat power change: counting from the old to the new value, up in green
// with a white arrow, down (or unchanged) in red with the arrow turned over.
class CPNotificationWidget final : public Widget {
public:
    static constexpr float kFadeInSeconds = 0.15F;
    static constexpr float kFadeOutSeconds = 0.3F;
    static constexpr float kFadeOutDelay = 1.6F;

    engine::Ref<AnimatedValueText> amountText;
    engine::Ref<engine::Image> arrowImage;
    std::string cpUpdateSoundUp;
    std::string cpUpdateSoundDown;

    static void Describe(engine::Schema<CPNotificationWidget>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(IPlayerGameplayFacade& playerGameplayFacade);

    void Show(int oldCPValue, int totalCPValue);

protected:
    void Start() override;

private:
    IPlayerGameplayFacade* gameplay_ = nullptr;
    engine::ScopedSubscription combatPowerChanged_;
};

}  // namespace game
