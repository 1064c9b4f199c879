#pragma once

#include <string>
#include <vector>

#include "engine/animation/ClipTransition.h"
#include "engine/core/Event.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "foundation/contracts/minigames/PieceRotatingMinigameType.h"
#include "ui/core/Widget.h"

namespace engine {
class AnimationPlayer;
class GameObject;
}  // namespace engine

namespace game {

class CircuitMiniGameDialog;
class CircuitWidget;
class IUIManager;

// A circuit or pipe board (one template per design): its pieces, and the board's win once every
// piece has locked.
class PieceRotatingMinigameWidget : public Widget {
public:
    PieceRotatingMinigameType minigameType = PieceRotatingMinigameType::Unknown;  // template
    engine::ClipTransition openAnimation;
    engine::ClipTransition circuitConnectedAnimation;
    std::vector<engine::ClipTransition> shakeAnimations;
    engine::Ref<engine::GameObject> tutorialHolder;
    std::string rotateSound;
    std::string completeSound;

    static void Describe(engine::Schema<PieceRotatingMinigameWidget>& s);
    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(IUIManager& uiManager);

    PieceRotatingMinigameType MinigameType() const { return minigameType; }
    // The active pieces under the board; counted on each read.
    int PiecesCount() const;
    int CompletedCount() const { return completedCount_; }
    const std::vector<CircuitWidget*>& Pieces() const { return circuitWidgets_; }

    // Sets every piece up and listens to it.
    void Setup();
    void PlayOpenAnimation();
    // Asks the dialog to complete at once.
    void Complete();

protected:
    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void OnCircuitRotated();
    void OnCircuitCompleted();
    void Unsubscribe();
    CircuitMiniGameDialog* Dialog() const;
    void PlaySound(const std::string& event) const;

    std::vector<CircuitWidget*> circuitWidgets_;
    std::vector<engine::ScopedSubscription> subscriptions_;
    int completedCount_ = 0;
    engine::AnimationPlayer* animationPlayer_ = nullptr;
    IUIManager* uiManager_ = nullptr;
    engine::Routine ShowTutorialAfterOpen();
};

}  // namespace game
