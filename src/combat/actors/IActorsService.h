#pragma once

namespace game {

class ActorView;

// The one list of actor views the frame and the fixed step tick.
class IActorsService {
public:
    virtual ~IActorsService() = default;
    // A view already listed stays listed once.
    virtual void Register(ActorView& actorView) = 0;
    virtual void Unregister(ActorView& actorView) = 0;
};

}  // namespace game
