#pragma once

#include "world/destructibles/Destructable.h"

namespace game {

// A character with health: the player, later others. Initialises itself when created.
class Character : public Destructable {
public:
    static void Describe(engine::Schema<Character>& s) { s.Base<Destructable>(); }

    // Level 1, then the concrete character's own set-up.
    void Init();

protected:
    virtual void OnInit();
};

}  // namespace game
