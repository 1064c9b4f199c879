set(MODULE_DEPS engine_core engine_math engine_time engine_tasks engine_di)
# Engine areas the foundation helpers use, linked once their folders exist.
foreach(area random format schema)
  if(EXISTS ${CMAKE_SOURCE_DIR}/engine/${area})
    list(APPEND MODULE_DEPS engine_${area})
  endif()
endforeach()
