#pragma once

#include <string>

#include "engine/tasks/Task.h"
#include "foundation/contracts/ui/IUIManager.h"

namespace game {

class IDefendZone;

// The HUD panel a defend zone drives while it runs: set up for a zone it opens, shows how much
// of the capture time was held and whether the player is inside, and fades before it closes.
class IDefendZonePanel {
public:
    virtual ~IDefendZonePanel() = default;
    // Deactivates the zone shown before, then opens for this one.
    virtual void Setup(IDefendZone* defendZone, const std::string& icon,
                       const std::string& localizationKey) = 0;
    // Held time over capture time; may pass 1 slightly on the completing frame.
    virtual void SetProgress(float progress) = 0;
    virtual void SetActiveState(bool playerInside) = 0;
    virtual engine::Task<void> PlaySmoothFade() = 0;
    virtual bool IsPanelOpen() const = 0;
    virtual void OpenPanel() = 0;
    virtual void ClosePanel() = 0;
};

// The dialog class that is the defend-zone panel, named by the composition.
struct DefendZonePanelKind {
    DialogTypeId type;
};

}  // namespace game
