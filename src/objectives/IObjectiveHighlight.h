#pragma once

namespace game {

// Whether the automatic camera highlight of the current objective was used on this map visit.
class IObjectiveHighlight {
public:
    virtual ~IObjectiveHighlight() = default;
    virtual bool IsObjectiveHighlighted() = 0;
    virtual void SetObjectiveHighlighted(bool highlighted) = 0;
};

}  // namespace game
