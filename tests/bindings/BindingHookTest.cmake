# cmake -D GENERATOR=tolua++ -D HOOK=BindingHook.lua -D WORK=folder -P BindingHookTest.cmake
#
# The bindings are only as safe as the hook's rewrites, which know the generated code by its shape. This shows that a
# binding comes out whole, and that a shape which the hook does not know, or a declaration that cannot be made safe,
# leaves no file and names the line.

file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
file(WRITE ${WORK}/Tiny.pkg [=[
$struct Tiny { static const char* name() { return "tiny"; } int sizes[2]; };
class Tiny {
    static const char* name();
};
]=])
file(WRITE ${WORK}/Array.pkg [=[
$struct Tiny { static const char* name() { return "tiny"; } int sizes[2]; };
class Tiny {
    int sizes[2];
};
]=])
# As if the generator wrote its text results in another way.
file(WRITE ${WORK}/ChangedGenerator.lua "
dofile([[${HOOK}]])
local rewrite = post_output_hook
function post_output_hook()
    writeto()
    local code = assert(io.open(flags.o)):read('*a'):gsub('tolua_pushstring%(', 'tolua_pushstring (')
    local file = assert(io.open(flags.o, 'w'))
    file:write(code)
    file:close()
    rewrite()
end
")

function(generate hook package)
    file(REMOVE ${WORK}/${package}.cpp)
    execute_process(COMMAND ${GENERATOR} -L ${hook} -n ${package} -o ${WORK}/${package}.cpp.raw ${WORK}/${package}.pkg
                    ERROR_VARIABLE errors OUTPUT_QUIET)
    set(errors "${errors}" PARENT_SCOPE)
endfunction()

function(expect_error package text)
    if(EXISTS ${WORK}/${package}.cpp)
        message(SEND_ERROR "${package}: a file was left")
    endif()
    foreach(part IN LISTS ARGN)
        string(FIND "${errors}" "${part}" found)
        if(found EQUAL -1)
            message(SEND_ERROR "${package}: \"${part}\" is not in:\n${errors}")
        endif()
    endforeach()
endfunction()

generate(${HOOK} Tiny)
file(READ ${WORK}/Tiny.cpp glue)
string(FIND "${glue}" "pushText(tolua_S," rewritten)
if(rewritten EQUAL -1)
    message(SEND_ERROR "the text result was not rewritten:\n${glue}")
endif()

generate(${WORK}/ChangedGenerator.lua Tiny)
expect_error(Tiny "in a way that the bindings do not know" "tolua_pushstring (")

generate(${HOOK} Array)
expect_error(Array "no safe binding" "tolua_index")
