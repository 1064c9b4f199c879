/*
 * Binds the HUD's widget and dialog classes to the text names under which a type registry knows
 * them. It is one flat run of calls that keeps no state of its own and writes only to the registry
 * it is handed. Each call needs the full class, which is why the includes above cover widgets,
 * controls and dialogs from several folders.
 */
#include "ui/hud/HudTypes.h"

#include "ui/controls/AnimatedTabs.h"
#include "ui/controls/Toggle.h"
#include "ui/controls/ToggleSlider.h"
#include "ui/controls/UpdateAvailableButton.h"
#include "ui/dialogs/FadeDialog.h"
#include "ui/dialogs/InfoRemoteDialog.h"
#include "ui/dialogs/PlainDialogs.h"
#include "ui/hud/AnimatedValueText.h"
#include "ui/hud/BannerHeightChecker.h"
#include "ui/hud/BannerOffsetChecker.h"
#include "ui/hud/CollectedResourceInfoWidget.h"
#include "ui/hud/ConstrainToScreenSize.h"
#include "ui/hud/CurrencyWidget.h"
#include "ui/hud/ExpandableArrowButton.h"
#include "ui/hud/ExpandableElementButton.h"
#include "ui/hud/ExpandableFeatureWidget.h"
#include "ui/hud/ExpandableOfferWidget.h"
#include "ui/hud/ExpandableRaceEventWidget.h"
#include "ui/hud/ExpandableSettingsButton.h"
#include "ui/hud/ExpandableSupportButton.h"
#include "ui/hud/ExpandableTravelWidget.h"
#include "ui/hud/FramerateButton.h"
#include "ui/hud/HeaderDialog.h"
#include "ui/hud/OverlayDialog.h"
#include "ui/hud/PauseMiscWidget.h"
#include "ui/hud/ResourceCurrency.h"
#include "ui/hud/ResourceFlightDialog.h"
#include "ui/hud/ResourceInfoWidget.h"
#include "ui/hud/ResourcesHeader.h"
#include "ui/hud/SupportButton.h"
#include "ui/hud/SupportConfig.h"
#include "ui/hud/SupportDialog.h"
#include "ui/hud/UISpriteFlightSequence.h"
#include "ui/widgets/CrateInfoWidget.h"
#include "ui/widgets/EquipmentRewardTooltip.h"
#include "ui/widgets/ItemWidget.h"
#include "ui/widgets/ResourceTooltip.h"
#include "ui/widgets/TooltipWidget.h"

namespace game {

// Each name here equals its class name, but the compiler checks only the template argument. A
// misspelled string still builds, and renaming a class leaves its string as it was, so data that
// uses the name depends on the string staying the same. Without an argument the call fills the
// global registry; passing another one leaves the global registry alone.
void RegisterHudTypes(engine::TypeRegistry& types) {
    types.Register<AnimatedValueText>("AnimatedValueText");
    types.Register<TooltipWidget>("TooltipWidget");
    types.Register<ItemWidget>("ItemWidget");
    types.Register<CrateInfoWidget>("CrateInfoWidget");
    types.Register<ResourceTooltip>("ResourceTooltip");
    types.Register<EquipmentRewardTooltip>("EquipmentRewardTooltip");
    types.Register<ResourceInfoWidget>("ResourceInfoWidget");
    types.Register<CollectedResourceInfoWidget>("CollectedResourceInfoWidget");
    types.Register<ResourcesHeader>("ResourcesHeader");
    types.Register<ResourceCurrency>("ResourceCurrency");
    types.Register<ResourceFlightDialog>("ResourceFlightDialog");
    types.Register<UISpriteFlightSequence>("UISpriteFlightSequence");
    // The header's three counter fields refer to CurrencyWidget, so a scene that holds a filled
    // header uses both this name and the next one.
    types.Register<HeaderDialog>("HeaderDialog");
    types.Register<CurrencyWidget>("CurrencyWidget");
    types.Register<FadeDialog>("FadeDialog");
    // This class and the three after it have no include named after them; their declarations
    // arrive through a header that is shared with other types.
    types.Register<ComingSoonDialog>("ComingSoonDialog");
    types.Register<TutorialDialog>("TutorialDialog");
    types.Register<MiscDialog>("MiscDialog");
    types.Register<TopFlexibleDialogs>("TopFlexibleDialogs");
    types.Register<InfoRemoteDialog>("InfoRemoteDialog");
    types.Register<OverlayDialog>("OverlayDialog");
    types.Register<Toggle>("Toggle");
    types.Register<ToggleSlider>("ToggleSlider");
    types.Register<AnimatedTabs>("AnimatedTabs");
    types.Register<PauseMiscWidget>("PauseMiscWidget");
    types.Register<SupportDialog>("SupportDialog");
    types.Register<SupportButton>("SupportButton");
    types.Register<UpdateAvailableButton>("UpdateAvailableButton");
    types.Register<SupportConfig>("SupportConfig");
    types.Register<FramerateButton>("FramerateButton");
    // These are concrete classes. The interfaces IExpandableElement and IExpandableNotification
    // have pure virtual methods, so no object can be made from them and they get no entry here.
    types.Register<ExpandableFeatureWidget>("ExpandableFeatureWidget");
    types.Register<ExpandableOfferWidget>("ExpandableOfferWidget");
    types.Register<ExpandableRaceEventWidget>("ExpandableRaceEventWidget");
    types.Register<ExpandableTravelWidget>("ExpandableTravelWidget");
    types.Register<ExpandableElementButton>("ExpandableElementButton");
    types.Register<ExpandableSettingsButton>("ExpandableSettingsButton");
    types.Register<ExpandableSupportButton>("ExpandableSupportButton");
    types.Register<ExpandableArrowButton>("ExpandableArrowButton");
    types.Register<BannerHeightChecker>("BannerHeightChecker");
    types.Register<BannerOffsetChecker>("BannerOffsetChecker");
    // A separate type from BannerOffsetChecker with its own name, so the two entries are not
    // interchangeable in data.
    types.Register<RectTransformBannerOffsetChecker>("RectTransformBannerOffsetChecker");
    types.Register<ConstrainToScreenSize>("ConstrainToScreenSize");
}

}  // namespace game
