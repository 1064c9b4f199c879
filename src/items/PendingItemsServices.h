#pragma once

#include <functional>
#include <utility>

#include "config/records/IItem.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "engine/time/Time.h"

// The items, inventory and crafting services of the project composition not built yet, as
// do-nothing stand-ins with the lifecycle capabilities of their rows.
namespace game::pending {

// Scene objects.
// The backpack the single reward drops into: it calls its completion back once, `duration`
// seconds of real time after it was shown (a new showing replaces the waiting one).
class BackpackAnimation final : public engine::Component {
public:
    float duration = 1.5F;

    static void Describe(engine::Schema<BackpackAnimation>& s) {
        s.Field("duration", &BackpackAnimation::duration);
    }
    void Show(std::function<void()> onDone) {
        onDone_ = std::move(onDone);
        left_ = duration;
    }
    bool Showing() const { return static_cast<bool>(onDone_); }

protected:
    void Update() override {
        if (!onDone_) {
            return;
        }
        left_ -= engine::Time::UnscaledDeltaTime();
        if (left_ <= 0.0F) {
            std::function<void()> done = std::move(onDone_);
            onDone_ = nullptr;
            done();
        }
    }

private:
    std::function<void()> onDone_;
    float left_ = 0.0F;
};

}  // namespace game::pending
