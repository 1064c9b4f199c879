#pragma once

namespace game {

// The camp as the tool objective and the objective panel see it, beside its building view
// (its timed action's progress and seconds left): which of its two jobs applies and where
// the tool upgrade stands.
class ICampBuilding {
public:
    virtual ~ICampBuilding() = default;

    // The camp must be rebuilt before the tool can rise further.
    virtual bool CampNeedsUpgrade() const = 0;
    // The camp's timed action has begun and its time is not up.
    virtual bool IsToolUpgradeInProgress() const = 0;
    // Its time is up and the claim waits.
    virtual bool IsToolUpgradeCompleted() const = 0;
};

}  // namespace game
