#pragma once

#include "engine/core/Event.h"
#include "engine/di/Injectable.h"
#include "engine/scene/Component.h"
#include "engine/schema/Schema.h"
#include "foundation/contracts/audiofx/Events.h"

namespace game {

class Dialog;
class ISounds;

// A dialog's sounds on the dialog's own object: a sound as it opens and as it has closed, and
// while it is open, on request, the rest of the mix muffled, muted or slightly ducked, owned
// by this hook. A dialog destroyed while it holds the mix sets the mix back to neutral, so no
// effect stays stuck.
class DialogSoundEventsBase : public engine::Component, public engine::IInjectable {
public:
    static constexpr float kDuckDb = -9.0f;

    SoundEventKey openSoundSE;
    SoundEventKey closeSoundSE;
    bool doNotLock = false;
    bool muffle = false;
    bool muteNonUISounds = false;
    bool slightlyDuckNonUiSounds = false;
    float muffleFreq = 1500.0f;

    static void Describe(engine::Schema<DialogSoundEventsBase>& s);

    void InjectFrom(engine::IInstantiator& from) override;
    void Construct(ISounds& sounds);

protected:
    void Awake() override;
    void OnDestroy() override;
    virtual void OnOpen();
    virtual void OnClose();
    ISounds* Sounds() const { return sounds_; }

private:
    void Subscribe();
    void Unsubscribe();
    void EnsureUnMuffledState();

    ISounds* sounds_ = nullptr;
    Dialog* dialog_ = nullptr;
    engine::ScopedSubscription open_;
    engine::ScopedSubscription closed_;
    engine::ScopedSubscription destructed_;
};

class DialogSoundEvents final : public DialogSoundEventsBase {
public:
    static void Describe(engine::Schema<DialogSoundEvents>& s) { s.Base<DialogSoundEventsBase>(); }
};

}  // namespace game
