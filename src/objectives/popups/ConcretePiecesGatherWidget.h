#pragma once

#include <memory>
#include <vector>

#include "engine/animation/ClipTransition.h"
#include "engine/core/Event.h"
#include "engine/di/Injectable.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"

namespace engine {
class AnimationPlayer;
class Text;
}  // namespace engine

namespace game {

class Button;
class IInventory;
class ISounds;
class PieceGatherConfig;

// The view of one piece set: the pieces found so far, the locked ones, the counter and the
// arrival clip of the newest piece.
class ConcretePiecesGatherWidget : public engine::Component, public engine::IInjectable {
public:
    engine::Ref<engine::AnimationPlayer> animationPlayer;  // set in the template
    engine::ClipTransition defaultClip;
    std::vector<engine::ClipTransition> collectedPiecesClips;  // entry k: piece k+1 arrives
    std::vector<engine::Ref<engine::GameObject>> pieces;
    std::vector<engine::Ref<engine::GameObject>> lockedPieces;
    engine::Ref<engine::Text> collectedAmountText;  // optional
    engine::Ref<Button> closeButton;

    static void Describe(engine::Schema<ConcretePiecesGatherWidget>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(IInventory& inventory, ISounds& sounds);

    void Setup(std::shared_ptr<const PieceGatherConfig> config, bool showCollectedAnimation);
    // The clip last played: the resting one or a piece's arrival.
    const engine::ClipTransition* PlayedClip() const { return playedClip_; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    int CollectedAmount() const;
    void HandleCollectedPieces(int collected);
    void ShowPieceAnimation(int collected);
    void RefreshGatheredAmount(int collected);
    void Play(const engine::ClipTransition& clip);
    void Close();

    IInventory* inventory_ = nullptr;
    ISounds* sounds_ = nullptr;
    std::shared_ptr<const PieceGatherConfig> config_;
    const engine::ClipTransition* playedClip_ = nullptr;
    engine::ScopedSubscription closeClick_;
};

}  // namespace game
