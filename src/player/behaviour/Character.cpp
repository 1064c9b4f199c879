/*
 * Sets level 1 before running the overridable set-up, empty here.
 */
#include "player/behaviour/Character.h"

namespace game {

void Character::Init() {
    SetLevel(1);
    OnInit();
}

void Character::OnInit() {}

}  // namespace game
