#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "nests/ui/ZombieNestsMapSequence.h"
#include "ui/core/Dialog.h"

namespace engine {
class RectTransform;
class ScrollRect;
class Text;
}  // namespace engine

namespace game {

class Button;
class CombatPowerWidget;
class ICheckpointService;
class ITimeService;
class IZombieNestsCoreFacade;
class MutagenBoosterWidget;
class ZombieNestsAreaLayoutWidget;
class ZombieNestsEnterLevelWidget;
class ZombieNestsGasMasksWidget;

// The nests map: the areas and their levels, the enter panel on the next level, the masks at
// the top. Game time stands still while it is open; its tutorial opens by itself once.
class ZombieNestsMapDialog final : public Dialog {
public:
    static constexpr const char* kTutorialSeen = "ZOMBIE_NESTS_TUTORIAL_SEEN";

    ZombieNestsMapDialog() { dialogType = DialogType::Fullscreen; }

    engine::Ref<CombatPowerWidget> combatPowerWidget;  // set in the scene
    engine::Ref<MutagenBoosterWidget> mutagenBoosterWidget;
    engine::Ref<ZombieNestsGasMasksWidget> gasMasksWidget;
    engine::Ref<ZombieNestsEnterLevelWidget> zombieNestsEnterLevelWidget;
    engine::Ref<ZombieNestsAreaLayoutWidget> zombieNestsAreaLayoutWidget;
    engine::Ref<Button> tutorialButton;
    engine::Ref<Button> piggyBankButton;
    engine::Ref<engine::ScrollRect> scrollRect;
    engine::Ref<engine::RectTransform> content;
    engine::Ref<engine::Text> areaLevelText;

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
    // Without the buttons' own animation; the layout locks the map during an area's sequence.
    void SetCloseButtonInteractive(bool value);
    void SetPiggyBankButtonInteractive(bool value);

    ZombieNestsAreaLayoutWidget* AreaLayoutWidget() const {
        return zombieNestsAreaLayoutWidget.Get();
    }
    ZombieNestsEnterLevelWidget* EnterLevelWidget() const {
        return zombieNestsEnterLevelWidget.Get();
    }
    engine::Text* AreaLevelText() const { return areaLevelText.Get(); }
    engine::RectTransform* Content() const { return content.Get(); }
    engine::ScrollRect* ScrollRect() const { return scrollRect.Get(); }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void BeforeOpen() override;
    void BeforeClose() override;

private:
    void StartSequence(ZombieNestsAreaLayoutWidget& layout);

    ITimeService* time_ = nullptr;
    IZombieNestsCoreFacade* core_ = nullptr;
    ICheckpointService* checkpoints_ = nullptr;
    ZombieNestsMapSequence sequence_;
    engine::ScopedSubscription tutorialClicked_;
};

}  // namespace game
