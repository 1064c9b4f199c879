#pragma once

namespace game {

class IDamageable;

// A part of an explosion's object told each time the explosion goes off, after its hits.
class IExplodeHandler {
public:
    virtual ~IExplodeHandler() = default;
    virtual void OnExplosion(IDamageable* owner) = 0;
};

}  // namespace game
