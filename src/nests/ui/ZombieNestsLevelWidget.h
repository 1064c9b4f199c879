#pragma once

#include "engine/animation/ClipTransition.h"
#include "engine/core/Event.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "ui/core/Widget.h"

namespace engine {
class AnimationPlayer;
class GameObject;
class Image;
class Transform;
}  // namespace engine

namespace game {

class Button;

// One level's place on an area card: the goo over it until it is completed, the lock over a
// level not playable yet and the point the enter panel sits on.
class ZombieNestsLevelWidget final : public Widget {
public:
    static constexpr const char* kCompletePreviousLevels = "COMPLETE_ALL_PREVIOUS_LEVELS";
    static constexpr float kLockedMessageSeconds = 1.0F;

    engine::Ref<engine::Transform> entryWidgetWayPoint;  // set in the template
    engine::Ref<engine::GameObject> lockedHolder;
    engine::Ref<Button> lockedHolderButton;
    engine::Ref<engine::AnimationPlayer> animationPlayer;
    engine::ClipTransition lockedHolderClip;
    engine::Ref<engine::Image> greenGooImage;

    static void Describe(engine::Schema<ZombieNestsLevelWidget>& s);

    engine::Transform* EntryWidgetWayPoint() const { return entryWidgetWayPoint.Get(); }
    engine::GameObject* LockedHolder() const { return lockedHolder.Get(); }
    engine::Image* GreenGooImage() const { return greenGooImage.Get(); }
    const engine::ClipTransition& LockedHolderClip() const { return lockedHolderClip; }
    engine::AnimationPlayer* AnimationPlayer() const { return animationPlayer.Get(); }

    void SetLockShown(bool shown);
    void SetGooShown(bool shown);
    void PlayLockedHolderClip();
    // Goo and lock hidden: the level is done.
    void HideCompletedLevels();
    // Lock hidden, goo shown whole.
    void Restore();
    // The goo's "_Dissolve" (1 whole, 0 gone) and "_Flash"; -1 without a goo image.
    float GooDissolve() const;
    float GooFlash() const;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void ShowLockedMessage();

    engine::ScopedSubscription lockedClicked_;
};

}  // namespace game
