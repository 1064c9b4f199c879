#pragma once

#include "engine/core/Event.h"
#include "engine/di/Injectable.h"
#include "engine/format/DateTime.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "engine/ui/Text.h"
#include "ui/controls/ProgressBar.h"

namespace game {

class ILocalizationService;
class ITimeService;

// A bar and a remaining-time text driven by a start time and a duration in whole seconds.
// Completion is reported once per Setup, when no time is left.
class TimedActionProgress : public engine::Component, public engine::IInjectable {
public:
    engine::Ref<ProgressBar> progressBar;
    engine::Ref<engine::Text> timeLeftText;

    static void Describe(engine::Schema<TimedActionProgress>& s);

    void InjectFrom(engine::IInstantiator& from) override;
    void Construct(ITimeService& timeService, ILocalizationService& localizationService);

    void Setup(engine::DateTime startTime, int durationInSeconds);
    bool IsCompleted() const { return isCompleted_; }

    engine::Event<> OnProgressCompleted;

protected:
    void Update() override;

private:
    void Refresh(bool direct);

    engine::DateTime startTime_;
    int durationInSeconds_ = 0;
    bool isCompleted_ = false;
    bool isSetUp_ = false;
    ITimeService* timeService_ = nullptr;
    ILocalizationService* localizationService_ = nullptr;
};

}  // namespace game
