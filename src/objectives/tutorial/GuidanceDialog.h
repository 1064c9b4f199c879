#pragma once

#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "foundation/contracts/objectives/GuidanceEventsProvider.h"
#include "ui/core/Dialog.h"

namespace engine {
class CanvasGroup;
class GameObject;
class Transform;
}  // namespace engine

namespace game {

class Guidance;
class IInputService;
class ISaveDataService;
class ITimeService;

// The hand-holding layer of the first play: a dim layer that takes the touches, a finger over
// one control, and the lessons among its children. It announces each lesson's start (input off)
// and end (input on), and the end of the inventory lesson closes guidance for good.
class GuidanceDialog final : public Dialog, public IGuidanceEvents {
public:
    static constexpr float kFadeSeconds = 0.3F;
    static constexpr const char* kInventoryTutorial = "InventoryTutorial";
    // Once recorded, no lesson is armed again.
    static constexpr const char* kGuidanceClosed = "BreakingResourceTutorial";

    engine::Ref<engine::CanvasGroup> backgroundFade;
    engine::Ref<engine::GameObject> fingerObject;

    static void Describe(engine::Schema<GuidanceDialog>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(ISaveDataService& saveDataService, ITimeService& timeService,
                   IInputService& inputService, GuidanceEventsProvider& provider);

    void OnInit() override;
    void Process(float deltaTime) override;

    void StartFade();
    void EndFade();
    // The finger follows the control; a missing one shows no finger.
    void ShowFinger(engine::Transform* target);
    void HideFinger();

    engine::Event<const std::string&>& OnGuidanceStart() override { return guidanceStart_; }
    engine::Event<const std::string&>& OnGuidanceEnd() override { return guidanceEnd_; }
    bool GuidanceInProgress() const override { return guidanceInProgress_; }
    Guidance* CurrentGuidance() const { return currentGuidance_.Get(); }

protected:
    void OnDestroy() override;

private:
    void ArmGuidances();
    void AnnounceStart(Guidance& guidance);
    void AnnounceEnd(Guidance& guidance);
    void OnPausedChanged(bool paused);
    void SetFaded(bool faded);

    ISaveDataService* saveDataService_ = nullptr;
    IInputService* inputService_ = nullptr;
    GuidanceEventsProvider* provider_ = nullptr;

    std::vector<engine::Ref<Guidance>> guidances_;
    engine::Ref<Guidance> currentGuidance_;
    engine::Ref<engine::Transform> fingerTrackTransform_;
    bool guidanceInProgress_ = false;
    engine::Event<const std::string&> guidanceStart_;
    engine::Event<const std::string&> guidanceEnd_;
    // Per lesson, the dialog's own start and end handlers; each is dropped once it ran.
    std::vector<engine::ScopedSubscription> lessonStarts_;
    std::vector<engine::ScopedSubscription> lessonEnds_;
    engine::ScopedSubscription paused_;
};

}  // namespace game
