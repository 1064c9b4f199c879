#pragma once

#include <string>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/scene/Ref.h"
#include "engine/schema/References.h"
#include "engine/schema/Schema.h"
#include "items/enhancer/TrinketBasePage.h"

namespace engine {
class LegacyAnimation;
}

namespace game {

class CharmUpgradeWidget;
class CharmsAnimations;
class CharmsSlotsWidget;
class EnhancementUpgradeWidget;
class EnhancerDialog;
class IConfigsService;
class TrinketsAnimations;
class TrinketsSlotsWidget;

// The trinket page (left tab): the six trinkets and the selected one's upgrade.
class EnhancementPage final : public TrinketBasePage {
public:
    engine::Ref<TrinketsSlotsWidget> slotsWidget;  // set in the layout
    engine::Ref<EnhancementUpgradeWidget> upgradeWidget;
    engine::Ref<TrinketsAnimations> animations;
    std::string enhanceSound;  // a sound event key; optional

    static void Describe(engine::Schema<EnhancementPage>& s);

    void Open() override;
    void SelectTrinket(TrinketType type) override;
    // A small charm under a trinket: the charm page takes over with it selected.
    void SelectCharm(TrinketType type, int charmIndex) override;
    void OnUpgrade(TrinketType type, const ITrinketUpgradeResult& result) override;
    void Close() override;

private:
    EnhancerDialog* Dialog();
};

// The charm page (right tab): the compact trinket row, the three charms of the selected
// trinket and the selected charm's upgrade. The charm slot is kept between openings.
class CharmPage final : public TrinketBasePage {
public:
    engine::Ref<TrinketsSlotsWidget> trinketSlots;  // set in the layout
    engine::Ref<CharmsSlotsWidget> charmSlots;
    engine::Ref<CharmUpgradeWidget> upgradeWidget;
    std::vector<engine::Ref<CharmsAnimations>> animations;  // one per charm slot
    engine::Ref<engine::LegacyAnimation> animationPlayer;
    engine::AssetRef<engine::AnimationClip> openAnimation;

    static void Describe(engine::Schema<CharmPage>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(IConfigsService& configs);

    void Open() override;
    void SelectTrinket(TrinketType type) override;
    void SelectCharm(TrinketType type, int charmIndex) override;
    void OnUpgrade(TrinketType type, const ITrinketUpgradeResult& result) override;
    void Close() override;

    int CharmIndex() const { return charmIndex_; }

private:
    EnhancerDialog* Dialog();
    TrinketType Selected();
    void SetupUpgrade(TrinketType type);

    int charmIndex_ = 0;
    IConfigsService* configs_ = nullptr;
};

}  // namespace game
