#pragma once

#include "assets/pools/IPoolable.h"
#include "config/records/SpriteAddress.h"
#include "engine/di/Injectable.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"

namespace engine {
class Image;
class RectTransform;
}  // namespace engine

namespace game {

class IConfigsService;
struct Equipment;

// The light item icon of pooled lists: an icon on an optional background, with the type
// badge and R mark of a piece of equipment.
class PoolableItemPreview final : public engine::Component,
                                  public IPoolable,
                                  public engine::IInjectable {
public:
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Image> background;
    engine::Ref<engine::RectTransform> iconRect;  // optional
    engine::Ref<engine::Image> typeBackground;    // optional
    engine::Ref<engine::Image> typeIcon;          // optional
    engine::Ref<engine::GameObject> rGradeImage;  // optional

    static void Describe(engine::Schema<PoolableItemPreview>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(IConfigsService& configsService);

    // Without a background sprite the background turns transparent and the icon grows.
    void Setup(const SpriteAddress& itemIcon, const SpriteAddress& itemBackground);
    void Setup(const Equipment& equipment);
    void RefreshIconSize();

private:
    IConfigsService* configsService_ = nullptr;
};

}  // namespace game
