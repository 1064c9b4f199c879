#pragma once

#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "ui/dialogs/FloatingDialog.h"

namespace engine {
class Image;
class RectTransform;
class Text;
}  // namespace engine

namespace game {

class BuildingBehaviour;
class Button;
class ILocalizationService;
class ISounds;
class IWaypointManagerProvider;

// The small dialog over a building whose timed work is done: pressing claim finishes the
// building's action. One shared dialog, set up anew for each building.
class ClaimDialog : public FloatingDialog {
public:
    engine::Ref<engine::Text> title;
    engine::Ref<engine::Image> image;
    engine::Ref<Button> claimButton;
    engine::Ref<engine::Text> claimButtonText;
    engine::Ref<engine::Text> completedLabel;
    std::string claimSE;  // a sound event; may be empty

    engine::Event<> OnClaimButtonClicked;

    static void Describe(engine::Schema<ClaimDialog>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void ConstructClaim(ILocalizationService& localizationService,
                        IWaypointManagerProvider& waypointManagerProvider, ISounds& sounds);

    // The texts are localization keys.
    void Setup(const std::string& titleText, const std::string& claimText,
               const std::string& completedText, std::shared_ptr<const engine::Sprite> sprite,
               BuildingBehaviour& attachedBuilding,
               const engine::Vector3& offset = engine::Vector3::zero);
    BuildingBehaviour* CurrentBuilding() const { return attachedBuilding_.Get(); }
    engine::RectTransform* MainImageTransform() const;
    // Without a building it is logged and the dialog stays open.
    void Claim();

protected:
    void OnInit() override;
    void OnDestruct() override;

private:
    std::string Localized(const std::string& key) const;

    ILocalizationService* localizationService_ = nullptr;
    IWaypointManagerProvider* waypointManagerProvider_ = nullptr;
    ISounds* sounds_ = nullptr;
    engine::Ref<BuildingBehaviour> attachedBuilding_;
    engine::ScopedSubscription claimClick_;
};

}  // namespace game
