#pragma once

#include "assets/pools/IPoolable.h"
#include "engine/di/Injectable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "engine/tween/Ease.h"
#include "foundation/contracts/hub/IBreakableObjectCell.h"

namespace engine {
class GameObject;
class Image;
}  // namespace engine

namespace game {

class IConfigsService;
class IHarvestToolUpgrade;
class ISaveDataService;

// One breakable object of a tool list: its icon, up to three icons of what it drops, and a
// new tag for an object the tool broke open since the player last looked.
class BreakableObjectCell final : public engine::Component,
                                  public engine::IInjectable,
                                  public IPoolable,
                                  public IBreakableObjectCell {
public:
    static constexpr float kPopInSeconds = 0.25F;
    static constexpr float kPopInDelayPerIndex = 0.09F;

    engine::Ref<engine::Image> objectImage;
    engine::Ref<engine::Image> resourceIconFirst;
    engine::Ref<engine::Image> resourceIconSecond;
    engine::Ref<engine::Image> resourceIconThird;
    engine::Ref<engine::GameObject> newTag;  // may be absent
    engine::Ease scaleCurve = engine::Ease::OutBack;

    static void Describe(engine::Schema<BreakableObjectCell>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    // The tool's level decides the new tag; the database names the drops' sprites.
    void Construct(ISaveDataService& saveDataService, IConfigsService& configsService,
                   IHarvestToolUpgrade& harvestToolUpgrade);

    void Setup(const DestructibleData& data, bool allowNewTag, int index, bool animate) override;

private:
    void ShowLoot(const DestructibleData& data);
    void ShowNewTag(const DestructibleData& data);

    ISaveDataService* saveDataService_ = nullptr;
    IConfigsService* configsService_ = nullptr;
    IHarvestToolUpgrade* harvestToolUpgrade_ = nullptr;
};

}  // namespace game
