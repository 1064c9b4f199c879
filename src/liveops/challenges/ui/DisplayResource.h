#pragma once

#include "assets/pools/IPoolable.h"
#include "config/records/SpriteAddress.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "ui/core/Widget.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

class ISounds;
struct CustomItemData;

// An animated reward cell: icon, optional background and a short count, popping in after a
// delay on unscaled time.
class DisplayResource final : public Widget, public IPoolable {
public:
    static constexpr float ANIMATION_TIME = 0.2F;

    bool animated = true;
    engine::Ref<engine::Image> iconImage;
    engine::Ref<engine::Image> background;  // optional
    SpriteAddress defaultBackground;
    engine::Ref<engine::Text> countText;
    engine::Ref<engine::GameObject> particleSystemObject;

    static void Describe(engine::Schema<DisplayResource>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(ISounds& sounds);

    void Setup(const SpriteAddress& icon, const SpriteAddress& backgroundSprite, int count,
               float delay);
    // The count sits at the bottom centre for the keys that draw their own amount, else at the
    // bottom right.
    void Setup(const CustomItemData& item, float delay);

private:
    void ShowCount(int count);
    void PlayAppear(float delay);

    ISounds* sounds_ = nullptr;
};

}  // namespace game
