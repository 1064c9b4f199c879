#pragma once

#include <memory>
#include <vector>

#include "assets/pools/IPoolable.h"
#include "engine/core/Event.h"
#include "engine/di/Injectable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "engine/tasks/Cancellation.h"
#include "engine/tasks/Task.h"

namespace game {

class CompassArrow;
class CompassModel;
class ICompassFactory;

// Draws one compass: a trail of ground arrows along each new path, one after another, each
// held a moment and shrunk away; a pause takes every arrow back at once.
class CompassTracker final : public engine::Component,
                             public IPoolable,
                             public engine::IInjectable {
public:
    ~CompassTracker() override;
    static void Describe(engine::Schema<CompassTracker>&) {}
    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(ICompassFactory& compassFactory);

    void AssignModel(std::shared_ptr<CompassModel> model);
    std::size_t ArrowCount() const { return compassArrows_.size(); }

protected:
    void OnDisable() override;

private:
    void HandlePathUpdated();
    void HandlePauseRequested();
    void HandleDisableRequested();
    void Cleanup();
    void NewSequence();
    engine::Task<void> DisplayArrows(engine::CancellationToken token);
    engine::Task<void> HoldArrowForDuration(engine::Ref<CompassArrow> arrow, float duration,
                                            engine::CancellationToken token);
    // False when the arrow had already been taken back.
    bool Release(CompassArrow* arrow);

    std::vector<CompassArrow*> compassArrows_;
    std::shared_ptr<CompassModel> compassModel_;
    std::unique_ptr<engine::CancellationTokenSource> sequenceCts_;
    ICompassFactory* compassFactory_ = nullptr;
    engine::ScopedSubscription pathUpdated_;
    engine::ScopedSubscription pauseRequested_;
    engine::ScopedSubscription disableRequested_;
};

}  // namespace game
