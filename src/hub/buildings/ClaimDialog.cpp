/*
 * Shows a finished building's claim dialog and carries out the claim. Setup fills in the texts and
 * picture and binds the dialog to one building, and a press of the button runs Claim on whichever
 * building was bound last. Setup therefore has to come before the first claim. The button
 * subscription lives from OnInit to OnDestruct, independently of the bound building.
 */
#include "hub/buildings/ClaimDialog.h"
#include "hub/buildings/BuildingClaim.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/di/Instantiator.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/contracts/audiofx/ISounds.h"
#include "foundation/contracts/config/ILocalizationService.h"
#include "foundation/contracts/hub/BuildingBehaviour.h"
#include "ui/core/Button.h"
#include "world/waypoints/IWaypointManager.h"

namespace game {

void ClaimDialog::Describe(engine::Schema<ClaimDialog>& s) {
    s.Field("title", &ClaimDialog::title);
    s.Field("image", &ClaimDialog::image);
    s.Field("claimButton", &ClaimDialog::claimButton);
    s.Field("claimButtonText", &ClaimDialog::claimButtonText);
    s.Field("completedLabel", &ClaimDialog::completedLabel);
    s.Field("claimSE", &ClaimDialog::claimSE);
}

void ClaimDialog::InjectFrom(engine::IInstantiator& instantiator) {
    FloatingDialog::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &ClaimDialog::ConstructClaim);
}

void ClaimDialog::ConstructClaim(ILocalizationService& localizationService,
                                 IWaypointManagerProvider& waypointManagerProvider,
                                 ISounds& sounds) {
    localizationService_ = &localizationService;
    waypointManagerProvider_ = &waypointManagerProvider;
    sounds_ = &sounds;
}

void ClaimDialog::OnInit() {
    FloatingDialog::OnInit();
    // Dropping the old subscription first means that a repeated OnInit without a button leaves
    // none behind.
    claimClick_.Reset();
    if (Button* button = claimButton.Get()) {
        claimClick_ = engine::ScopedSubscription(button->OnClick, [this] { Claim(); });
    }
}

void ClaimDialog::OnDestruct() {
    // The handler captures this, so it is released before the base class tears the dialog down.
    claimClick_.Reset();
    FloatingDialog::OnDestruct();
}

// Without the service the key itself is shown, so the label is not left with the previous
// building's text.
std::string ClaimDialog::Localized(const std::string& key) const {
    return localizationService_ != nullptr ? localizationService_->GetLocalizedString(key) : key;
}

void ClaimDialog::Setup(const std::string& titleText, const std::string& claimText,
                        const std::string& completedText,
                        std::shared_ptr<const engine::Sprite> sprite,
                        BuildingBehaviour& attachedBuilding, const engine::Vector3& offset) {
    if (engine::Text* text = title.Get()) {
        text->SetText(Localized(titleText));
    }
    if (engine::Text* text = claimButtonText.Get()) {
        text->SetText(Localized(claimText));
    }
    if (engine::Text* text = completedLabel.Get()) {
        text->SetText(Localized(completedText));
    }
    // Each widget is optional, and a missing one does not keep the building from being bound
    // below.
    if (engine::Image* picture = image.Get()) {
        picture->SetSprite(std::move(sprite));
    }
    attachedBuilding_ = &attachedBuilding;
    SetFollowTarget(attachedBuilding, offset);
}

// Returns null when no image is assigned, so callers have to test the result.
engine::RectTransform* ClaimDialog::MainImageTransform() const {
    const engine::Image* picture = image.Get();
    return picture != nullptr ? picture->GetComponent<engine::RectTransform>() : nullptr;
}

void ClaimDialog::Claim() {
    BuildingBehaviour* building = attachedBuilding_.Get();
    if (building == nullptr) {
        engine::log::Error("Building not specified");
        return;
    }
    // The building's action is finished before the sound and the event, so listeners of
    // OnClaimButtonClicked run after the claim but before Close is called. CurrentBuilding still
    // reads the same reference for them, as nothing here clears it.
    ClaimBuilding(*building, waypointManagerProvider_);
    if (!claimSE.empty() && sounds_ != nullptr) {
        sounds_->Play2D(claimSE);
    }
    OnClaimButtonClicked.Raise();
    Close();
}

}  // namespace game
