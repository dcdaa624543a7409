# Programs find `assets` and `generated` beside themselves, whatever the working directory.

file(CREATE_LINK ${CMAKE_SOURCE_DIR}/assets ${CMAKE_BINARY_DIR}/assets SYMBOLIC)

find_program(PYTHON python3 REQUIRED)
set(generated ${CMAKE_BINARY_DIR}/generated)
file(MAKE_DIRECTORY ${generated})
file(GLOB generators CONFIGURE_DEPENDS tools/generators/*.py)
file(GLOB generator_library CONFIGURE_DEPENDS tools/generators/lib/*.py)
file(GLOB icons_inputs CONFIGURE_DEPENDS assets/icons/*.tsv)

foreach(generator IN LISTS generators)
    get_filename_component(name ${generator} NAME_WE)
    add_custom_command(
        OUTPUT ${generated}/${name}.stamp
        COMMAND ${PYTHON} -B ${generator} ${generated}
        COMMAND touch ${generated}/${name}.stamp
        DEPENDS ${generator} ${generator_library} ${${name}_inputs}
        COMMENT "Generating ${name}")
    list(APPEND stamps ${generated}/${name}.stamp)
endforeach()
add_custom_target(generated-assets ALL DEPENDS ${stamps})
