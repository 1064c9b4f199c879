/*
 * Declares a widget that borrows its services through Construct, shows the start state through
 * Refresh and reports a paid start through an event.
 */
#pragma once

#include <string_view>

#include "engine/core/Event.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/core/Widget.h"

namespace game {

class Button;
class FocusResourceWidget;
class IConfigsService;
class IInventory;
class IPaidSkipDialogs;
class IScavengersFacade;
class ISceneService;
class ResourceBaseConfig;

// The loot page's start face: the gas a scavenge costs, the focus and the start button. A
// start without the gas offers the gas and starts nothing.
class StartScavengeWidget final : public Widget {
public:
    static constexpr std::string_view GAS_START_SCAVENGE_AD_IDENTIFIER = "gas_start_scavenge";
    static constexpr std::string_view GAS = "Gas";

    engine::Ref<engine::GameObject> holder;
    engine::Ref<engine::Text> gasRequirementText;
    engine::Ref<Button> startScavengeButton;
    engine::Ref<FocusResourceWidget> focusResourceWidget;
    engine::Ref<Button> selectFocusResourceButton;
    engine::Ref<engine::Image> focusResourceIcon;
    engine::Ref<engine::GameObject> focusResourceNotSelectedObject;

    // Raised at the end of StartScavenge, after the gas is spent and the run started; a refused or
    // unaffordable start does not raise it.
    engine::Event<> OnScavengeStart;

    static void Describe(engine::Schema<StartScavengeWidget>& s);
    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(ISceneService& scenes, IScavengersFacade& scavengers, IInventory& inventory,
                   IConfigsService& configs, IPaidSkipDialogs& paidDialogs);

    void Refresh();
    // Needs Construct to have run, since it uses the services without null checks; Refresh does
    // check.
    void StartScavenge();

private:
    // A null config means that no focus is chosen.
    void HandleFocusedResourceSelect(const ResourceBaseConfig* config);

    // Borrowed, not owned: these are null until Construct and must outlive the widget's use of
    // them.
    IScavengersFacade* scavengers_ = nullptr;
    IInventory* inventory_ = nullptr;
    IConfigsService* configs_ = nullptr;
    IPaidSkipDialogs* paidDialogs_ = nullptr;
    engine::SubscriptionBag subscriptions_;
};

}  // namespace game
