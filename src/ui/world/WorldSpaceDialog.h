#pragma once

#include "assets/pools/GameObjectPool.h"
#include "engine/core/Event.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "engine/ui/CanvasGroup.h"
#include "ui/core/Dialog.h"

namespace game {

class ActionProgressFloatingInfo;
class BuildingBehaviour;
class IHarvestToolUpgrade;
class ITimeService;

// The layer of world-space widgets (bubbles, building progress, popups over world objects).
// While any full-screen dialog is open the whole layer is transparent; the widgets keep running
// underneath.
class WorldSpaceDialog : public Dialog {
public:
    engine::Ref<engine::CanvasGroup> canvasGroup;
    engine::Ref<GameObjectPool> floatingInfoPool;

    static constexpr int kMaxOfflineToolLevel = 2;

    static void Describe(engine::Schema<WorldSpaceDialog>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(ITimeService& timeService, IHarvestToolUpgrade& harvestToolUpgrade);

    // Online, or offline while the harvest tool is still at level 2 or below, the building's
    // progress shows from the pool; otherwise nothing (nullptr).
    ActionProgressFloatingInfo* ShowActionProgressInfo(
        BuildingBehaviour& target, const engine::Vector3& offset = engine::Vector3::zero);
    float LayerAlpha() const;

protected:
    void OnInit() override;

private:
    void Refresh();

    ITimeService* timeService_ = nullptr;
    IHarvestToolUpgrade* harvestToolUpgrade_ = nullptr;
    engine::ScopedSubscription dialogOpened_;
    engine::ScopedSubscription dialogClosed_;
};

}  // namespace game
