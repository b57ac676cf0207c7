# warcore_bind(TARGET OPENER function [REFUSE_NIL] PACKAGES name...)
#
# Adds to the target the glue that tolua++ makes of each NAME.pkg in the current folder, and the global function
# `void OPENER(lua_State*)`, which registers them in the order given. With REFUSE_NIL no object parameter takes nil.
function(warcore_bind target)
    cmake_parse_arguments(ARG "REFUSE_NIL" "OPENER" "PACKAGES" ${ARGN})
    set(hook ${PROJECT_SOURCE_DIR}/cmake/BindingHook.lua)
    if(ARG_REFUSE_NIL)
        set(options -E refuse_nil)
    endif()

    foreach(package IN LISTS ARG_PACKAGES)
        set(source ${CMAKE_CURRENT_SOURCE_DIR}/${package}.pkg)
        set(glue ${CMAKE_CURRENT_BINARY_DIR}/${package}Glue.cpp)
        add_custom_command(OUTPUT ${glue}
            COMMAND ${CMAKE_COMMAND} -E rm -f ${glue}
            COMMAND ${TOLUA_GENERATOR} -L ${hook} ${options} -n ${package} -o ${glue}.raw ${source}
            COMMAND test -s ${glue}
            DEPENDS ${source} ${hook}
            COMMENT "Generating the bindings of ${package}.pkg"
            VERBATIM)
        target_sources(${target} PRIVATE ${glue})
        string(APPEND declarations "int tolua_${package}_open(lua_State*);\n")
        string(APPEND calls "    tolua_${package}_open(state);\n")
    endforeach()

    set(opener ${CMAKE_CURRENT_BINARY_DIR}/${ARG_OPENER}.cpp)
    file(CONFIGURE OUTPUT ${opener}
         CONTENT "struct lua_State;\n${declarations}\nvoid ${ARG_OPENER}(lua_State* state) {\n${calls}}\n")
    target_sources(${target} PRIVATE ${opener})
    target_link_libraries(${target} PRIVATE engine_glue)
endfunction()
