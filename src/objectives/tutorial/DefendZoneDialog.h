#pragma once

#include <string>

#include "config/records/SpriteAddress.h"
#include "engine/animation/ClipTransition.h"
#include "engine/math/Color32.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "engine/tasks/Task.h"
#include "foundation/contracts/objectives/IDefendZonePanel.h"
#include "ui/core/Dialog.h"

namespace engine {
class AnimationPlayer;
class Image;
class Text;
}  // namespace engine

namespace game {

class IDefendZone;
class ILocalizationService;

// The HUD panel of a defend zone: its icon and name, the capture fill, and an inside or an
// outside look. It ticks a sound every few percent and fades out when the zone hides its UI.
// The zone drives it; the panel only deactivates the zone it showed before another one.
class DefendZoneDialog : public Dialog, public IDefendZonePanel {
public:
    engine::Ref<engine::Image> indicator;  // set in the template
    engine::Ref<engine::Image> activeBackground;
    engine::Ref<engine::Image> inactiveBackground;
    engine::Ref<engine::Image> iconImage;
    engine::Ref<engine::Text> label;
    engine::Color32 activeColor{79, 255, 0, 255};
    engine::Color32 inactiveColor{151, 201, 137, 255};
    float colorChangeDuration = 0.5F;
    float backgroundFadeDuration = 0.5F;
    engine::Ref<engine::AnimationPlayer> animationPlayer;
    engine::ClipTransition openAnimation;
    engine::ClipTransition activeAnimation;
    engine::ClipTransition inactiveAnimation;
    std::string progressSound;  // sound event, played in 2D
    float progressIncrementPercent = 5.0F;

    static constexpr float kSmoothFadeDuration = 0.5F;

    static void Describe(engine::Schema<DefendZoneDialog>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(ILocalizationService& localizationService);

    void Setup(IDefendZone* defendZone, const SpriteAddress& icon,
               const std::string& localizationKey) override;
    void Open() override;
    using Dialog::Open;
    // Progress as a fraction of the capture time.
    void SetProgress(float progress) override;
    // The player is inside (true) or outside.
    void SetActiveState(bool value) override;
    // The empty, outside-coloured look; the stored inside or outside state stays.
    void Reset();
    // Completes once all five parts have faded out.
    engine::Task<void> PlaySmoothFade() override;
    bool IsPanelOpen() const override { return IsActive(); }
    void OpenPanel() override { Open(); }
    void ClosePanel() override { Close(); }

    IDefendZone* CurrentDefendZone() const { return currentDefendZone_.Get(); }
    bool IsInside() const { return isActive_; }

protected:
    void OnDisable() override;

private:
    void Play(const engine::ClipTransition& clip, bool restart);
    void KillTweens(bool labelAndIconToo);

    ILocalizationService* localizationService_ = nullptr;
    engine::Ref<IDefendZone> currentDefendZone_;
    bool isActive_ = false;
    float previousProgress_ = 0.0F;
};

}  // namespace game
