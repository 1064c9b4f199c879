#pragma once

namespace game {

// Every actor part: a logical switch of its own, apart from the engine's enable state. Part
// interfaces derive from it virtually, so the part base's switch serves them all.
class IActorComponent {
public:
    virtual ~IActorComponent();
    virtual bool ActorEnabled() const = 0;
    // Always reaches the part's reaction, also when the value does not change.
    virtual void SetActorEnabled(bool value) = 0;
};

}  // namespace game
