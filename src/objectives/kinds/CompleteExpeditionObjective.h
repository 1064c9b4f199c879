#pragma once

#include "objectives/Objective.h"

namespace game {

class IZonesFacade;
class UIManagerProvider;

// Complete every expedition. It is judged only at its start, and it repeats: each completion
// forgets itself under a fresh GUID, so a later load runs it again.
class CompleteExpeditionObjective : public Objective {
public:
    static void Describe(engine::Schema<CompleteExpeditionObjective>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void ConstructCompleteExpedition(IZonesFacade& zonesFacade,
                                     UIManagerProvider& uiManagerProvider);

    // The levels not completed at the last start.
    int GetPointsRequirement() override { return cachedRequirement_; }
    void StartObjective() override;
    void CompleteObjective() override;
    void OnObjectiveClicked() override;

private:
    IZonesFacade* zonesFacade_ = nullptr;
    UIManagerProvider* uiManagerProvider_ = nullptr;
    int cachedRequirement_ = 1;
};

}  // namespace game
