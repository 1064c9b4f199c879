set(MODULE_DEPS engine_core engine_math engine_time engine_scene engine_tween engine_loop
    engine_camera engine_input engine_render)
