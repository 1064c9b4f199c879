#pragma once

namespace game {

// An add-on in an effect's hierarchy that reacts to the effect's end of play.
class IParticleModule {
public:
    virtual ~IParticleModule() = default;
    virtual void Stop() = 0;
};

}  // namespace game
