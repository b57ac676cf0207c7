# cmake -DSOURCE_DIR=... -DTRAINING_DIR=... -DCXX_COMPILER=... -DCXX_FLAGS=... -DSTAMP=... -DHEADER_VIEWS=... -P TrainSimulation.cmake
#
# Builds the instrumented battle-sim and make-battles in TRAINING_DIR/build, writes the training battles and fights
# each of them, leaving the branch counts in TRAINING_DIR/counts, then touches STAMP. See SimulationTraining.cmake.
#
# The battles are the first numbers of make-battles' two sets, so a speed comparison on later numbers, or on battles of
# other origin, measures battles the build has not seen.
set(graded_battles 160)  # 20 of each of the 8 grades.
set(mixed_battles 48)    # Every kind of order, and the server's check.
set(build ${TRAINING_DIR}/build)
set(counts ${TRAINING_DIR}/counts)
set(battles ${TRAINING_DIR}/battles)

function(run)
    execute_process(COMMAND ${ARGN} RESULT_VARIABLE status OUTPUT_QUIET ERROR_VARIABLE errors)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "training the battle simulation: `${ARGN}` failed (${status}): ${errors}")
    endif()
endfunction()

run(${CMAKE_COMMAND} -S ${SOURCE_DIR} -B ${build} -G Ninja --log-level=WARNING -DCMAKE_BUILD_TYPE=Release
    -DCMAKE_CXX_COMPILER=${CXX_COMPILER} "-DCMAKE_CXX_FLAGS=${CXX_FLAGS}" -DWARCORE_SIMULATION_ONLY=ON
    -DBUILD_TESTING=OFF -DWARCORE_TRAINING_COUNTS=${counts} -DWARCORE_TRAINED_HEADER_VIEWS=${HEADER_VIEWS})
run(${CMAKE_COMMAND} --build ${build} --target battle-sim make-battles)

file(REMOVE_RECURSE ${counts} ${battles})
run(${build}/make-battles ${battles}/graded ${graded_battles})
run(${build}/make-battles --mixed ${battles}/mixed ${mixed_battles})
file(GLOB graded LIST_DIRECTORIES true ${battles}/graded/*)
file(GLOB mixed LIST_DIRECTORIES true ${battles}/mixed/*)
# A second fight in one run trains the reuse of what the first left behind, as on a server.
foreach(battle IN LISTS graded mixed)
    run(${build}/battle-sim --repeat 2 ${battle})
endforeach()
# The server's check of a player's report.
foreach(battle IN LISTS mixed)
    run(${build}/battle-sim --verify ${battle})
endforeach()
file(TOUCH ${STAMP})
