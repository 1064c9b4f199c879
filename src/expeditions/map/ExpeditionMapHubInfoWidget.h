#pragma once

#include "config/records/SpriteAddress.h"
#include "engine/animation/AnimationPlayer.h"
#include "engine/animation/ClipTransition.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "engine/ui/Text.h"
#include "expeditions/map/ExpeditionMapFloatingWidget.h"

namespace game {

class Button;
class ExpeditionMapHubWidget;
class IEnterHubObjective;
class ILocalizationService;
class IZonesFacade;

// What a hub panel shows: the player is here, the hub can be entered (new while its badge is
// on), or it is a locked destination.
struct HubInfoState {
    bool here = false;
    bool unlocked = false;
    bool badge = false;

    bool ShowsNewIcon() const { return !here && unlocked && badge; }
    bool ShowsYouAreHere() const { return here; }
    bool ShowsEnterContent() const { return !here && unlocked; }
    bool ShowsDestination() const { return !here && !unlocked; }
};

// The floating panel of a hub node: its name and icons, its state, and the button that
// travels there.
class ExpeditionMapHubInfoWidget final : public ExpeditionMapFloatingWidget {
public:
    engine::Ref<engine::Text> title;
    engine::Ref<Button> enterButton;
    engine::Ref<engine::GameObject> enterHubContent;
    engine::Ref<engine::GameObject> destinationObject;
    engine::Ref<engine::GameObject> youAreHereObject;
    engine::Ref<engine::GameObject> lockIcon;
    engine::Ref<engine::GameObject> newIcon;
    engine::Ref<engine::AnimationPlayer> animationPlayer;
    engine::ClipTransition clip;

    static void Describe(engine::Schema<ExpeditionMapHubInfoWidget>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(ILocalizationService& localization, IZonesFacade& zonesFacade,
                   IEnterHubObjective& enterHubObjective);

    void Setup(ExpeditionMapHubWidget& attachedToHubWidget);
    void ProcessWidgetVisibility() override;
    void OnEnterClicked();

    ExpeditionMapHubWidget* ParentHub() const { return parentHub_.Get(); }
    const HubInfoState& State() const { return state_; }
    // The sprites shown, by address (nothing is drawn headless).
    const SpriteAddress& ShownIcon() const { return shownIcon_; }
    const SpriteAddress& ShownBackground() const { return shownBackground_; }

private:
    ILocalizationService* localization_ = nullptr;
    IZonesFacade* zonesFacade_ = nullptr;
    IEnterHubObjective* enterHubObjective_ = nullptr;
    engine::Ref<ExpeditionMapHubWidget> parentHub_;
    HubInfoState state_;
    SpriteAddress shownIcon_;
    SpriteAddress shownBackground_;
    engine::ScopedSubscription enterClick_;
};

}  // namespace game
