#pragma once

#include <functional>
#include <vector>

#include "config/records/SpriteAddress.h"
#include "engine/di/Injectable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "engine/tween/Sequence.h"
#include "foundation/contracts/economy/CustomItemData.h"
#include "foundation/utils/AnimationArgs.h"
#include "foundation/utils/TweenGroup.h"

namespace engine {
class Image;
class ParticleSystem;
class RectTransform;
}  // namespace engine

namespace game {

class GameObjectPool;
class ISounds;

// A single reward dropping into the backpack: the open backpack rises, the reward's icons pop
// out one after another and jump in, each arrival bounces it closed, and after the last one
// it drops away and calls back once. Every tween runs on real time.
class BackpackAnimation : public engine::Component, public engine::IInjectable {
public:
    static constexpr int MAX_SINGLE_ITEMS = 8;
    static constexpr float ITEM_INTERVAL = 0.2F;

    engine::Ref<engine::Image> backpackImage;
    SpriteAddress openedBackpack;
    SpriteAddress closedBackpack;
    engine::Ref<GameObjectPool> pool;  // of PoolableItemPreview
    AnimationArgs scaleArgs;
    AnimationArgs outExlodeArgs;
    float outStrength = 0.0F;
    engine::Ref<engine::ParticleSystem> itemPuffVFX;
    engine::Ref<engine::GameObject> backpackCloseVFX;

    static void Describe(engine::Schema<BackpackAnimation>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(ISounds& sounds);

    // A new showing replaces whatever the previous one left running, its callback included.
    void Show(const std::vector<CustomItemData>& rewards, std::function<void()> onDone);
    void ToggleBackpackState(bool open);
    // True from a showing until its callback ran.
    bool Showing() const { return static_cast<bool>(onDone_); }

protected:
    void OnDisable() override;
    // The bounce after an item lands; `last` tells the one that ends the showing.
    void BoingBackpack(bool last);
    // What follows a finished bounce: the backpack fades and drops away.
    virtual void AfterBounce(bool last);
    void DropAway(float dropTime, bool last);
    void Finish();
    engine::RectTransform* BackpackRect() const;
    TweenGroup& Tweens() { return tweenGroup_; }

private:
    void ShowItem(const SpriteAddress& icon, bool last);
    void StopAll();

    ISounds* sounds_ = nullptr;
    engine::Sequence sequence_;
    TweenGroup tweenGroup_;
    std::function<void()> onDone_;
    float restY_ = 0.0F;
    bool restKnown_ = false;
};

}  // namespace game
