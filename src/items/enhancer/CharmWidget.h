#pragma once

#include "config/records/TrinketConfig.h"
#include "engine/core/Event.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "ui/core/Widget.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

class Button;
class EnhancerDialog;
class IFeatureUnlocks;

// What a charm slot shows: the trinket, the charm's configuration, its saved level and slot.
struct CharmRequest {
    TrinketType type = TrinketType::Compass;
    const CharmConfig* charmConfig = nullptr;
    int level = 0;
    int charmIndex = 0;
};

// One charm slot: its shape for the saved level, "LVL n", and a tap that selects it while
// charms are unlocked.
class CharmWidget final : public Widget {
public:
    engine::Ref<engine::Image> icon;  // set in the layout
    engine::Ref<engine::Image> background;
    engine::Ref<engine::Image> smallBackground;
    engine::Ref<engine::Image> selectedImage;
    engine::Ref<engine::Text> levelText;  // may be absent
    engine::Ref<Button> button;

    static void Describe(engine::Schema<CharmWidget>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(IFeatureUnlocks& featureUnlocks);

    void Setup(const CharmRequest& request);
    void SetSelected(bool value);
    void Focus();
    void UnFocus();
    void OnSelect();

    int CharmIndex() const { return charmIndex_; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    EnhancerDialog* Owner();

    int charmIndex_ = 0;
    TrinketType trinketType_ = TrinketType::Compass;
    IFeatureUnlocks* featureUnlocks_ = nullptr;
    engine::ScopedSubscription tap_;
};

}  // namespace game
