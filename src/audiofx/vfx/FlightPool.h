#pragma once

#include "assets/pools/GameObjectPool.h"
#include "engine/scene/Ref.h"

namespace game {

// The scene UI's pool of pre-made flights. It names itself the flights' pool when injected, as
// a weak handle: flights made or destroyed later never change it, and a destroyed pool reads as
// none.
class FlightPool final : public GameObjectPool {
public:
    static void Describe(engine::Schema<FlightPool>& s) { s.Base<GameObjectPool>(); }

    void InjectFrom(engine::IInstantiator& from) override;

    static FlightPool* Current() { return current_.Get(); }

private:
    static engine::Ref<FlightPool> current_;
};

}  // namespace game
