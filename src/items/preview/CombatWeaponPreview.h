#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"

namespace engine {
class Renderer;
}

namespace game {

class IRendererFlash;

// Beside the figure's weapon model: draws the model in silhouette or its own look, and
// flashes it on an upgrade.
class CombatWeaponPreview final : public engine::Component {
public:
    std::string sillueteMaterial;
    std::string defaultMaterial;
    engine::Ref<IRendererFlash> flashComponent;

    static void Describe(engine::Schema<CombatWeaponPreview>& s);

    // Nothing while the model has no visual.
    void EnableSilluette(bool value);
    void OnUpgrade();

private:
    std::vector<engine::Renderer*> Renderers() const;
};

}  // namespace game
