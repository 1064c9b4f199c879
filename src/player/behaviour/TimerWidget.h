#pragma once

#include <string>

#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "persistence/records/TimerData.h"
#include "ui/core/Widget.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

class ILocalizationService;

// Counts a timer down on the HUD: whole seconds rounded up, with minutes once there is one
// ("1m 16s"), and a radial fill of the share left. It shows exactly while its timer exists
// and runs, and hides itself when the timer reaches zero.
class TimerWidget : public Widget {
public:
    engine::Ref<engine::Text> timerText;
    engine::Ref<engine::Image> timerImage;

    static void Describe(engine::Schema<TimerWidget>& s);
    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(ILocalizationService& localizationService) {
        localizationService_ = &localizationService;
    }

    // The timer read each frame (held, not copied: its owner counts it down); none hides the
    // widget. Before OnInit the last one asked for takes effect at OnInit.
    virtual void Setup(const TimerData* timerData);
    void OnInit() override;
    void Process() override;

    const TimerData* Data() const { return timerData_; }
    // s rounded up to whole seconds, split into the minute (0 to 59) and second components.
    static std::string FormatTime(float secondsLeft, const std::string& minuteUnit,
                                  const std::string& secondUnit);

private:
    void Apply(const TimerData* timerData);

    bool initialized_ = false;
    bool setupPending_ = false;
    const TimerData* pendingData_ = nullptr;
    const TimerData* timerData_ = nullptr;
    ILocalizationService* localizationService_ = nullptr;
};

}  // namespace game
