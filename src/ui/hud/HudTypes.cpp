#include "ui/hud/HudTypes.h"

#include "ui/dialogs/FadeDialog.h"
#include "ui/dialogs/PlainDialogs.h"
#include "ui/hud/AnimatedValueText.h"
#include "ui/hud/CollectedResourceInfoWidget.h"
#include "ui/hud/ResourceCurrency.h"
#include "ui/hud/ResourceFlightDialog.h"
#include "ui/hud/ResourceInfoWidget.h"
#include "ui/hud/ResourcesHeader.h"

namespace game {

void RegisterHudTypes(engine::TypeRegistry& types) {
    types.Register<AnimatedValueText>("AnimatedValueText");
    types.Register<ResourceInfoWidget>("ResourceInfoWidget");
    types.Register<CollectedResourceInfoWidget>("CollectedResourceInfoWidget");
    types.Register<ResourcesHeader>("ResourcesHeader");
    types.Register<ResourceCurrency>("ResourceCurrency");
    types.Register<ResourceFlightDialog>("ResourceFlightDialog");
    types.Register<FadeDialog>("FadeDialog");
    types.Register<ComingSoonDialog>("ComingSoonDialog");
    types.Register<TutorialDialog>("TutorialDialog");
    types.Register<MiscDialog>("MiscDialog");
    types.Register<TopFlexibleDialogs>("TopFlexibleDialogs");
}

}  // namespace game
