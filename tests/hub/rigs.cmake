# The hub's objective kinds are tested on the objective scene; the NPC scripts' scare over the
# actor rig's enemy services; the map's converter points over the converter rig.
set(TEST_USES_RIGS objectives combat economy)
