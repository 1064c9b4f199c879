#pragma once

#include <string>
#include <vector>

#include "config/records/TrinketConfig.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "ui/widgets/ItemWidget.h"

namespace engine {
class GameObject;
class Image;
class ParticleSystem;
}  // namespace engine

namespace game {

class CharmsSlotsWidget;
class IConfigsService;
class ITrinketsServices;

// One trinket in the enhancer's row: its icon and frame for the saved rarity, up to three
// stars, a dot when it (or on the charm page one of its charms) can be upgraded, and its
// small charm slots. A tap selects it, also at rarity None.
class TrinketItemWidget final : public ItemWidget {
public:
    TrinketType trinketType = TrinketType::Compass;  // set in the layout
    engine::Ref<CharmsSlotsWidget> charmSlots;
    engine::Ref<engine::Image> selectedIcon;
    engine::Ref<engine::Image> notification;
    engine::Ref<engine::GameObject> itemHolder;
    std::vector<engine::Ref<engine::Image>> stars;
    engine::Ref<engine::ParticleSystem> trinketWidgetVfx;

    static void Describe(engine::Schema<TrinketItemWidget>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(IConfigsService& configs, ITrinketsServices& trinkets);

    void Setup(bool isCharmsSelected);
    void SetupIcon();
    void SetupNotification();
    void SetStars(int count);
    void SelectCharm(int charmIndex);
    void SetSelected(bool value);
    void AnimateStars();
    void PlayParticles();

    TrinketType Type() const { return trinketType; }
    TrinketsRarity Rarity() const;

private:
    void HandleClick();

    std::string clickSound_;
    bool isCharmsSelected_ = false;
    IConfigsService* configs_ = nullptr;
    ITrinketsServices* trinkets_ = nullptr;
};

}  // namespace game
