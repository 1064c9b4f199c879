#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "nests/ui/ZombieNestsMapSequence.h"
#include "ui/core/Dialog.h"

namespace engine {
class ScrollRect;
}

namespace game {

class Button;
class ICheckpointService;
class ITimeService;
class IZombieNestsCoreFacade;
class ZombieNestsEnterLevelWidget;
class ZombieNestsGasMasksWidget;

// The nests map: the areas and their levels, the enter panel on the next level, the masks at
// the top. Game time stands still while it is open; its tutorial opens by itself once.
class ZombieNestsMapDialog final : public Dialog {
public:
    static constexpr const char* kTutorialSeen = "ZOMBIE_NESTS_TUTORIAL_SEEN";

    ZombieNestsMapDialog() { dialogType = DialogType::Fullscreen; }

    engine::Ref<ZombieNestsGasMasksWidget> gasMasksWidget;  // set in the scene
    engine::Ref<ZombieNestsEnterLevelWidget> zombieNestsEnterLevelWidget;
    engine::Ref<Button> tutorialButton;
    engine::Ref<engine::ScrollRect> scrollRect;

    static void Describe(engine::Schema<ZombieNestsMapDialog>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(ITimeService& timeService, IZombieNestsCoreFacade& core,
                   ICheckpointService& checkpoints);

    // Chooses the sequence for the current progress.
    void Setup();
    void RefreshTopWidgets();
    void CheckForTutorial();
    void OpenTutorialDialog();
    // The sequence the last opening chose.
    const ZombieNestsMapSequence& Sequence() const { return sequence_; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void BeforeOpen() override;
    void BeforeClose() override;

private:
    ITimeService* time_ = nullptr;
    IZombieNestsCoreFacade* core_ = nullptr;
    ICheckpointService* checkpoints_ = nullptr;
    ZombieNestsMapSequence sequence_;
    engine::ScopedSubscription tutorialClicked_;
};

}  // namespace game
