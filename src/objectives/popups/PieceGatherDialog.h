#pragma once

#include <memory>

#include "engine/core/Event.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "engine/tasks/Task.h"
#include "ui/core/Dialog.h"

namespace engine {
class RectTransform;
}  // namespace engine

namespace game {

class ConcretePiecesGatherWidget;
class IAssets;
class IConfigsService;
class IInventory;
class ITimeService;
class InstantiatorProvider;
class PieceGatherConfig;
class Resource;

// Pops up over a paused game whenever a piece of a set is gained, with the set's view; it can
// also be opened to look at a set without the arrival animation.
class PieceGatherDialog : public Dialog {
public:
    engine::Ref<engine::RectTransform> innerWidgetHolder;  // set in the scene

    static void Describe(engine::Schema<PieceGatherDialog>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void ConstructPieces(IInventory& inventory, IConfigsService& configsService, IAssets& assets,
                         InstantiatorProvider& instantiatorProvider, ITimeService& timeService);

    void Open() override;
    void OnDestruct() override;
    // The set of the resource, without the arrival animation; nothing for a resource of no set.
    void ShowCollectedPieces(const Resource& resource);
    void HandleResourceAdded(Resource& resource, int changeAmount);
    engine::Task<void> ShowInnerDialog(std::shared_ptr<const PieceGatherConfig> config,
                                       bool showAnimation);
    ConcretePiecesGatherWidget* CurrentWidget() const { return currentWidget_.Get(); }

protected:
    void BeforeClose() override;

private:
    engine::Task<void> ShowAddedPieces(std::string key);

    IInventory* inventory_ = nullptr;
    IConfigsService* configsService_ = nullptr;
    IAssets* assets_ = nullptr;
    InstantiatorProvider* instantiatorProvider_ = nullptr;
    ITimeService* timeService_ = nullptr;
    engine::Ref<ConcretePiecesGatherWidget> currentWidget_;
    engine::ScopedSubscription resourceAdded_;
};

}  // namespace game
