#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "ui/hud/ExpandableWidget.h"

namespace game {

class IDisplayedObjectiveEvents;
class IFeatureUnlocks;
class IInputService;

// The travel panel: stands in for the plain expedition button once the zombie nests are
// unlocked. While collapsed it marks that one of its elements asks for attention. Like the
// feature panel it folds once the player moves or a dialog closes.
class ExpandableTravelWidget : public ExpandableWidget {
public:
    engine::Ref<engine::GameObject> expeditionsButton;  // set in the scene
    engine::Ref<engine::GameObject> notificationIcon;

    static void Describe(engine::Schema<ExpandableTravelWidget>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(IFeatureUnlocks& featureUnlocks, IDisplayedObjectiveEvents& objectives,
                   IInputService& input);

    void CheckState();
    void CheckNotification();

protected:
    void OnAwake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    IFeatureUnlocks* featureUnlocks_ = nullptr;
    IDisplayedObjectiveEvents* objectives_ = nullptr;
    IInputService* input_ = nullptr;
    std::vector<IExpandableNotification*> expandableNotifications_;
    engine::ScopedSubscription displayObjectiveChanged_;
    engine::ScopedSubscription opened_;
    engine::ScopedSubscription closed_;
};

}  // namespace game
