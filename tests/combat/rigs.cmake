# The actor and damage rigs are used by the tests of objectives and the damage benchmark as well.
set(TEST_SHARED_RIGS ActorRig.cpp damage/BlastDoubles.cpp damage/DamageRig.cpp
                     enemies/EnemyServiceFakes.cpp enemies/SideDoubles.cpp)
