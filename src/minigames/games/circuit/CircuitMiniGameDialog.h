#pragma once

#include <memory>

#include "engine/animation/ClipTransition.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "engine/tasks/Routine.h"
#include "engine/tasks/Task.h"
#include "foundation/contracts/minigames/PieceRotatingMinigameType.h"
#include "ui/core/Dialog.h"

namespace engine {
class AnimationPlayer;
class GameObject;
class Template;
}  // namespace engine

namespace game {

class IAssets;
class IMiniGamesFacade;
class IUiFactory;
class PieceRotatingMinigameWidget;

// The circuit game's screen: builds a new board at every opening and, once the board is won,
// shows the completed window, closes and reports the win.
class CircuitMiniGameDialog : public Dialog {
public:
    engine::Ref<engine::GameObject> completedWindow;
    engine::Ref<engine::AnimationPlayer> completedWindowAnimator;
    engine::ClipTransition completedWindowAnimation;
    engine::ClipTransition closeAnimation;
    engine::ClipTransition circuitConnectedAnimation;

    static void Describe(engine::Schema<CircuitMiniGameDialog>& s);
    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(IUiFactory& uiFactory, IAssets& assets, IMiniGamesFacade& miniGamesFacade);

    // A random board of the type, unless a template given earlier is remembered.
    engine::Task<void> Open(PieceRotatingMinigameType type);
    // A new copy of the template, remembered for later openings by type.
    engine::Task<void> Open(std::shared_ptr<const engine::Template> board);
    using Dialog::Open;

    void Complete();
    void PlayCircuitConnectedAnimation();

    PieceRotatingMinigameWidget* Board() const;
    // The template given to the last opening by template; none before.
    const std::shared_ptr<const engine::Template>& BoardTemplate() const { return template_; }
    PieceRotatingMinigameType Type() const { return type_; }

protected:
    void OnInit() override;

private:
    engine::Task<void> Show();
    engine::Routine Completion();

    engine::Ref<PieceRotatingMinigameWidget> board_;
    std::shared_ptr<const engine::Template> template_;
    PieceRotatingMinigameType type_ = PieceRotatingMinigameType::Unknown;
    engine::AnimationPlayer* animationPlayer_ = nullptr;
    IUiFactory* uiFactory_ = nullptr;
    IAssets* assets_ = nullptr;
    IMiniGamesFacade* miniGamesFacade_ = nullptr;
};

}  // namespace game
