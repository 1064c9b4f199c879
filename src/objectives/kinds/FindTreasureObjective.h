#pragma once

#include <string>
#include <vector>

#include "engine/physics/PhysicsHandlers.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "objectives/Objective.h"
#include "objectives/kinds/TreasureHoleSetup.h"

namespace engine {
class Collider;
class Transform;
}  // namespace engine

namespace game {

class ICheckpointService;
class IEnvironmentFactory;
class IItemsFactory;
class IMetalDetectorWavesVfx;
class IPlayerGameplayFacade;
class IUIManager;
class IUiPool;
class MetalDetectorWidget;
class TreasureHole;

// Dig up the buried holes one after another with the metal detector. While current, the HUD's
// detector measures to the next hole and waves follow the player inside the search area (the
// object's trigger volume); each hole drops its loot once per save (a checkpoint per hole) and
// the last one completes. A new start digs from the first hole again.
class FindTreasureObjective : public Objective, public engine::ITriggerHandler {
public:
    float maxDistance = 20.0F;  // "TOO FAR" from here on
    std::vector<TreasureHoleSetup> treasureHoleSetups;
    engine::Ref<engine::Transform> followTarget;

    static void Describe(engine::Schema<FindTreasureObjective>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void ConstructFindTreasure(IUiPool& uiPool, IUIManager& uiManager,
                               IEnvironmentFactory& environmentFactory,
                               IMetalDetectorWavesVfx& wavesVfx, ICheckpointService& checkpoints,
                               ILocalizationService& localization, IItemsFactory& itemsFactory,
                               IPlayerGameplayFacade& playerGameplay);

    const std::vector<TreasureHoleSetup>& TreasureHoleSetups() const { return treasureHoleSetups; }
    engine::Transform* FollowTarget() const override { return followTarget.Get(); }

    void StartObjective() override;
    void CompleteObjective() override;
    // The hole being dug has finished its dig.
    void OnDig();

    // "MetalDetector_<objective id>_<hole guid>".
    std::string CheckpointName(const TreasureHoleSetup& setup) const;
    int DugHoleIndex() const { return dugHoleIndex_; }
    // The holes of this run in digging order; empty slots once destroyed.
    const std::vector<engine::Ref<TreasureHole>>& Treasures() const { return treasures_; }
    MetalDetectorWidget* Widget() const { return widget_.Get(); }
    engine::GameObject* WavesVfx() const { return wavesVfx_.Get(); }

    void OnTriggerStay(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

protected:
    void Update() override;

private:
    bool IsCurrent();
    bool HuntRunning() const;
    // What a new start leaves behind of the run before it: holes, widget, waves.
    void EndRun();
    engine::Task<void> StartHunt(engine::LifetimeWatch alive, int run);
    engine::Task<void> ShowWidget(engine::LifetimeWatch alive, int run);
    engine::Task<void> ShowWaves(engine::LifetimeWatch alive);
    engine::Task<void> DropLoot(engine::LifetimeWatch alive, TreasureHoleSetup setup);
    void ShowFloatingText(const TreasureHoleSetup& setup, const engine::Vector3& at);
    void ActivateHole(std::size_t index);
    void DestroyWaves();

    IUiPool* uiPool_ = nullptr;
    IUIManager* uiManager_ = nullptr;
    IEnvironmentFactory* environmentFactory_ = nullptr;
    IMetalDetectorWavesVfx* wavesFactory_ = nullptr;
    ICheckpointService* checkpoints_ = nullptr;
    ILocalizationService* localization_ = nullptr;
    IItemsFactory* itemsFactory_ = nullptr;
    IPlayerGameplayFacade* playerGameplay_ = nullptr;

    int dugHoleIndex_ = 0;
    int run_ = 0;  // each start's number, so a superseded start stops
    std::vector<engine::Ref<TreasureHole>> treasures_;
    engine::Ref<engine::GameObject> wavesVfx_;
    bool isVfxLoading_ = false;
    bool wavesMissing_ = false;  // the effect could not be made; asked for no more
    engine::Ref<MetalDetectorWidget> widget_;
};

}  // namespace game
