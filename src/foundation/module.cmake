set(MODULE_DEPS engine_core engine_math engine_time engine_tasks engine_di engine_random engine_format
    engine_schema engine_animation)
list(APPEND MODULE_DEPS engine_sceneload engine_assets engine_scene engine_tween engine_ui engine_input
     engine_camera engine_device engine_render engine_physics engine_animation)
