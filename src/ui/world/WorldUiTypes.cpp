#include "ui/world/WorldUiTypes.h"

#include "ui/controls/ChangeTextMaterialToOverlay.h"
#include "ui/controls/FlexibleText.h"
#include "ui/controls/HealthbarColorPreset.h"
#include "ui/world/WorldDialog.h"

namespace game {

void RegisterWorldUiTypes(engine::TypeRegistry& types) {
    types.Register<WorldDialog>("WorldDialog");
    types.Register<HealthbarColorPreset>("HealthbarColorPreset");
    types.Register<FlexibleText>("FlexibleText");
    types.Register<ChangeTextMaterialToOverlay>("ChangeTextMaterialToOverlay");
}

}  // namespace game
