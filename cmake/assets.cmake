# Programs find `assets` and `generated` beside themselves, whatever the working directory.

file(CREATE_LINK ${CMAKE_SOURCE_DIR}/assets ${CMAKE_BINARY_DIR}/assets SYMBOLIC)

find_program(PYTHON python3 REQUIRED)
set(generated ${CMAKE_BINARY_DIR}/generated)
file(MAKE_DIRECTORY ${generated})
file(GLOB generators CONFIGURE_DEPENDS tools/generators/*.py)
file(GLOB art_library CONFIGURE_DEPENDS tools/generators/lib/*.py)
file(GLOB audio_library CONFIGURE_DEPENDS tools/generators/lib/audio/*.py tools/generators/lib/output.py)
file(GLOB icons_inputs CONFIGURE_DEPENDS assets/icons/*.tsv)
file(GLOB battle_inputs CONFIGURE_DEPENDS tools/generators/lib/battle/*.py)

foreach(generator IN LISTS generators)
    get_filename_component(name ${generator} NAME_WE)
    if(name MATCHES "^(music|sounds)$")
        set(library ${audio_library})
    else()
        set(library ${art_library})
    endif()
    add_custom_command(
        OUTPUT ${generated}/${name}.stamp
        COMMAND ${PYTHON} -B ${generator} ${generated}
        COMMAND touch ${generated}/${name}.stamp
        DEPENDS ${generator} ${library} ${${name}_inputs}
        COMMENT "Generating ${name}")
    list(APPEND stamps ${generated}/${name}.stamp)
endforeach()
add_custom_target(generated-assets ALL DEPENDS ${stamps})
