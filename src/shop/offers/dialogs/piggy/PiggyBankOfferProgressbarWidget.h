#pragma once

#include <cstdint>
#include <string>

#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "engine/tasks/Cancellation.h"
#include "engine/tasks/Task.h"
#include "foundation/utils/TweenGroup.h"
#include "persistence/records/ZombieNestsData.h"
#include "ui/core/Widget.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace game {

class Button;
class IZombieNestsCoreFacade;
class ProgressBar;

// The offer's fill bar: set to what the player saw last, then run up to the bank's mutagen on
// unscaled time while the buy button waits, the mutagen icon pulsing.
class PiggyBankOfferProgressbarWidget final : public Widget {
public:
    static constexpr float kFillAnimationDelay = 0.15F;  // seconds
    static constexpr float kFillSeconds = 1.0F;
    static constexpr float kIconPunch = 0.1F;
    static constexpr float kIconPunchSeconds = 0.15F;

    engine::Ref<ProgressBar> progressbar;  // set in the template
    engine::Ref<engine::Text> progressText;
    engine::Ref<engine::GameObject> icon;
    engine::Ref<Button> purchaseButton;
    std::string progressSound;  // a sound event; optional

    static void Describe(engine::Schema<PiggyBankOfferProgressbarWidget>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void ConstructNests(IZombieNestsCoreFacade& core);

    // Ends when the bar shows the bank's mutagen (at once when nothing changed since seen).
    engine::Task<void> Setup(ZombieNestsPiggyBankData piggyBank,
                             engine::CancellationToken token = {});

protected:
    void OnDestroy() override;

private:
    class FillEnd;

    engine::Task<void> Fill(ZombieNestsPiggyBankData piggyBank, int capacity,
                            engine::CancellationToken token);
    void EndFill();
    void ShowProgress(int amount, int capacity);
    void SetButtonInteractable(bool interactable);
    // At most once a frame: the fill steps several times in one when frames are long.
    void PlayProgressSound();

    IZombieNestsCoreFacade* core_ = nullptr;
    TweenGroup tweens_;
    std::int64_t soundFrame_ = -1;
};

}  // namespace game
