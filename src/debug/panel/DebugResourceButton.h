#pragma once

#include "foundation/utils/DebugToolsBuild.h"

#if ASHCAMP_DEBUG_TOOLS

#include <string>

#include "assets/pools/IPoolable.h"
#include "engine/core/Event.h"
#include "engine/scene/Ref.h"
#include "ui/core/Button.h"

namespace engine {
class Image;
class Text;
template <typename T>
class Schema;
}  // namespace engine

namespace game {
class IConfigsService;
class IInventory;
}  // namespace game

namespace game::debugpanel {

class DebugTabResource;

// One entry of the resource list: the resource's picture and its held amount, short from
// 10000 on; a click selects it on the resource page and plays the resource's count sound.
class DebugResourceButton : public Button, public IPoolable {
public:
    static constexpr int kShortFrom = 10000;

    engine::Ref<engine::Image> resourceImage;  // set in the template
    engine::Ref<engine::Text> amountText;

    static void Describe(engine::Schema<DebugResourceButton>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(IInventory& inventoryService, IConfigsService& configService);
    void Setup(const std::string& resourceKey);
    const std::string& Key() const { return key_; }
    void OnClicked();
    void OnAnyResourceChanged();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::string key_;
    std::string countSound_;
    IInventory* inventoryService_ = nullptr;
    IConfigsService* configService_ = nullptr;
    engine::Ref<DebugTabResource> debugTabResource_;
    engine::ScopedSubscription clicked_;
    engine::ScopedSubscription resourcesChanged_;
};

}  // namespace game::debugpanel

#endif
