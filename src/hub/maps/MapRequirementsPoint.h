#pragma once

#include <vector>

#include "config/records/SpriteAddress.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "engine/tasks/Task.h"
#include "hub/MapMarkers.h"

namespace game {

class IUiFactory;
class MapProgressWidget;
class MapResourceInfoWidget;

// An interest point that shows either what its next step needs, one requirement widget per
// resource under its holder, or the progress of its running timed action.
class MapRequirementsPoint : public MapMarker {
public:
    engine::Ref<engine::RectTransform> requirementsHolder;
    engine::Ref<engine::GameObject> nextLevelInfo;
    engine::Ref<MapProgressWidget> mapProgressWidget;

    static void Describe(engine::Schema<MapRequirementsPoint>& s);

    const std::vector<engine::Ref<MapResourceInfoWidget>>& ResourceInfoWidgets() const {
        return resourceInfoWidgets_;
    }

protected:
    void UseFactory(IUiFactory& uiFactory) { uiFactory_ = &uiFactory; }
    // The requirements while idle, the progress while the action runs.
    void ShowInProgress(bool inProgress);
    void ClearRequirements();
    // A template that does not load is logged and its widget left out.
    engine::Task<void> AddRequirement(SpriteAddress resource, int needed, int held);

private:
    IUiFactory* uiFactory_ = nullptr;
    std::vector<engine::Ref<MapResourceInfoWidget>> resourceInfoWidgets_;
};

}  // namespace game
