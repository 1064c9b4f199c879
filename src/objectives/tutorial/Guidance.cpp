#include "objectives/tutorial/Guidance.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/di/Instantiator.h"
#include "engine/scene/GameObject.h"
#include "foundation/contracts/persistence/ISaveDataService.h"
#include "foundation/contracts/platform/IAnalyticsService.h"
#include "objectives/tutorial/GuidanceDialog.h"
#include "persistence/records/GameSaveDataV2.h"

namespace game {

void Guidance::InjectFrom(engine::IInstantiator& instantiator) {
    instantiator.InjectMethod(*this, &Guidance::Construct);
}

void Guidance::Construct(ISaveDataService& saveDataService, IUIManager& uiManager,
                         IAnalyticsService& analyticsService, IInputService& inputService) {
    saveDataService_ = &saveDataService;
    uiManager_ = &uiManager;
    analyticsService_ = &analyticsService;
    inputService_ = &inputService;
}

void Guidance::SendStep(int step) const {
    analyticsService_->SendIntroductionStep(step);
    engine::log::Info("[Guidance] introduction step " + std::to_string(step));
}

void Guidance::Init(GuidanceDialog& ownerDialog) {
    if (saveDataService_ == nullptr || IsCompleted() ||
        IsTutorialCompleted(GuidanceDialog::kGuidanceClosed)) {
        return;
    }
    if (const std::string missing = MissingPart(); !missing.empty()) {
        engine::log::Error("[Guidance] " + GetIdentifier() + " on " + gameObject()->Name() +
                           " has no " + missing + "; the lesson stays unarmed");
        return;
    }
    ownerDialog_ = &ownerDialog;
    OnInit();
}

bool Guidance::IsCompleted() const {
    return IsTutorialCompleted(GetIdentifier());
}

bool Guidance::IsTutorialCompleted(const std::string& identifier) const {
    const std::vector<std::string>& done =
        saveDataService_->LoadData<GameSaveDataV2>()->completedTutorials;
    return std::find(done.begin(), done.end(), identifier) != done.end();
}

void Guidance::StartGuidance() {
    OnStart.Raise(*this);
}

void Guidance::EndGuidance() {
    saveDataService_->LoadData<GameSaveDataV2>()->completedTutorials.push_back(GetIdentifier());
    OnEnd.Raise(*this);
}

void Guidance::OnDestroy() {
    OnStart.Clear();
    OnEnd.Clear();
}

}  // namespace game
