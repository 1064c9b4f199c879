#pragma once

#include <optional>

#include "engine/animation/ClipTransition.h"
#include "engine/core/Event.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "engine/tasks/Cancellation.h"
#include "engine/tasks/Task.h"
#include "nests/ui/ZombieNestsLevelEntry.h"
#include "ui/core/Widget.h"

namespace engine {
class AnimationPlayer;
class GameObject;
class Text;
}  // namespace engine

namespace game {

class Button;
class ILocalizationService;

// The panel on the level to play next: its number, the combat power and masks it asks, and
// the enter button running the entry's checks.
class ZombieNestsEnterLevelWidget final : public Widget {
public:
    engine::Ref<engine::Text> combatPowerRequirementText;  // set in the scene
    engine::Ref<engine::Text> levelNumberText;
    engine::Ref<engine::Text> gasMasksRequirementText;
    engine::Ref<engine::GameObject> notification;
    engine::Ref<Button> enterZombieNestButton;
    engine::Ref<engine::AnimationPlayer> animationPlayer;
    engine::ClipTransition idleClip;
    engine::ClipTransition unlockClip;

    static void Describe(engine::Schema<ZombieNestsEnterLevelWidget>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(IZombieNestsCoreFacade& core, ILocalizationService& localization,
                   IOpenGetMoreGasMasksCommand& getMoreGasMasks, IPaidProductsFacade& paidProducts);

    void Setup();
    void SetupNotification();
    ZombieNestsLevelEntry::Outcome EnterZombieNest();
    void PlayIdleAnimation();
    // The unlock clip, then the idle clip once it has played (on real time).
    engine::Task<void> PlayUnlockAnimation(engine::CancellationToken token = {});

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    IZombieNestsCoreFacade* core_ = nullptr;
    ILocalizationService* localization_ = nullptr;
    std::optional<ZombieNestsLevelEntry> entry_;
    engine::ScopedSubscription enterClicked_;
};

}  // namespace game
