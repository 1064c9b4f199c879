#pragma once

namespace engine::behaviour {
class BehaviourTypes;
}  // namespace engine::behaviour

namespace game {

// The tree tasks of the enemy decisions, registered in groups so no unit instantiates every
// task's schema: the conditions, the actions, the enemies' abilities, the bosses' attacks and
// the bosses' phases.
void RegisterAiConditionTypes(engine::behaviour::BehaviourTypes& tasks);
void RegisterAiActionTypes(engine::behaviour::BehaviourTypes& tasks);
void RegisterEnemyAbilityTypes(engine::behaviour::BehaviourTypes& tasks);
void RegisterBossAttackTypes(engine::behaviour::BehaviourTypes& tasks);
void RegisterBossPhaseTypes(engine::behaviour::BehaviourTypes& tasks);

}  // namespace game
