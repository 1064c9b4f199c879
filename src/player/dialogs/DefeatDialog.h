#pragma once

#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "engine/tasks/Routine.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "ui/core/Dialog.h"

namespace game {

class ICoroutineRunner;
class IPlayerGameplayFacade;

// The short defeat screen of free play in a hub: it fades in with the defeat music and a
// popping panel, waits two seconds, fades the screen to black and revives the player. No
// choice is offered. A second death runs the whole sequence anew.
class DefeatDialog final : public Dialog {
public:
    static constexpr float kFadeInTime = 0.3F;
    static constexpr float kPanelStartScale = 0.8F;
    static constexpr float kPanelPopTime = 0.5F;
    static constexpr float kReviveDelay = 2.0F;
    static constexpr const char* kNoFadeError =
        "[DefeatDialog] No FadeDialog: the player is revived without the fade";

    engine::Ref<engine::CanvasGroup> canvasGroup;
    engine::Ref<engine::GameObject> campaignObject;
    engine::Ref<engine::RectTransform> defeatPanelRect;

    static void Describe(engine::Schema<DefeatDialog>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    using Dialog::Construct;
    void Construct(IPlayerGameplayFacade& playerGameplayFacade, ICoroutineRunner& coroutineRunner);

    using Dialog::Open;
    void Open(Callback onOpen, Callback onClose) override;
    void RevivePlayer();

protected:
    void OnDestroy() override;

private:
    void Revived();

    IPlayerGameplayFacade* playerGameplayFacade_ = nullptr;
    ICoroutineRunner* coroutineRunner_ = nullptr;
    engine::RoutineHandle reviveDelay_;
};

}  // namespace game
