#pragma once

#include <functional>
#include <string>

#include "engine/core/Event.h"
#include "engine/di/Injectable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace game {

class GuidanceDialog;
class IAnalyticsService;
class IInputService;
class ISaveDataService;
class IUIManager;

// One lesson of the first play, a child of the guidance dialog. A lesson is armed by Init
// unless it (or the whole guidance) is done, runs between its OnStart and its end, and records
// its identifier in the main record's completedTutorials when it ends.
class Guidance : public engine::Component, public engine::IInjectable {
public:
    engine::Event<Guidance&> OnStart;
    engine::Event<Guidance&> OnEnd;

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(ISaveDataService& saveDataService, IUIManager& uiManager,
                   IAnalyticsService& analyticsService, IInputService& inputService);

    // Arms the lesson: nothing when it is done, when guidance is closed, or when a scene
    // object it needs is missing (logged naming it).
    void Init(GuidanceDialog& ownerDialog);
    bool IsCompleted() const;

    virtual void StartGuidance();
    virtual void EndGuidance();
    virtual std::string GetIdentifier() const = 0;

protected:
    virtual void OnInit() = 0;
    // The scene objects the lesson needs that are not set; empty when it has them all.
    virtual std::string MissingPart() const { return {}; }
    void OnDestroy() override;

    GuidanceDialog* Owner() const { return ownerDialog_.Get(); }
    IUIManager* UIManager() const { return uiManager_; }
    IInputService& Input() const { return *inputService_; }
    // Sends the introduction step and notes it in the log, where runs of the game read it.
    void SendStep(int step) const;
    bool IsTutorialCompleted(const std::string& identifier) const;
    // Once the dialog announces the predecessor's end: runs `onPredecessorEnd`, then starts
    // this lesson after `delaySeconds` of real time (at once when it is 0).
    void StartAfter(std::string predecessor, float delaySeconds,
                    std::function<void()> onPredecessorEnd = {});

private:
    ISaveDataService* saveDataService_ = nullptr;
    IUIManager* uiManager_ = nullptr;
    IAnalyticsService* analyticsService_ = nullptr;
    IInputService* inputService_ = nullptr;
    engine::Ref<GuidanceDialog> ownerDialog_;
    engine::ScopedSubscription predecessorEnd_;
};

}  // namespace game
