# Training the battle simulation. The simulation's rules are a maze of small branches: which state a unit has, whether
# an enemy is in reach, which way a path turns. The compiler lays the code out best when it knows which of them real
# battles take, so the optimised build first builds an instrumented battle-sim beside itself (in
# simulation-training/), fights generated battles of every grade and every kind of order with it, and then compiles
# the simulation with the counts it wrote. The counts only guide the layout of the code: the simulation's arithmetic,
# and so every battle's record, is the same with or without them.
#
# The training runs again whenever a source of the simulation, battle-sim or make-battles changes, since counts of
# older code do not fit the new. -DWARCORE_TRAIN_SIMULATION=OFF builds without it, e.g. while changing the simulation
# often.

# Only the instrumented build is given WARCORE_TRAINING_COUNTS, the folder that its battle-sim writes its counts to,
# and WARCORE_TRAINED_HEADER_VIEWS, the header views of the build that it trains.

set(training_possible OFF)
if(CMAKE_CXX_COMPILER_ID STREQUAL GNU AND NOT CMAKE_CROSSCOMPILING AND NOT WARCORE_SANITIZE
   AND CMAKE_BUILD_TYPE STREQUAL Release AND NOT WARCORE_TRAINING_COUNTS)
    set(training_possible ON)
endif()
option(WARCORE_TRAIN_SIMULATION "Lay the battle simulation out by the branches that generated battles take" ON)
if(NOT training_possible)
    set(WARCORE_TRAIN_SIMULATION OFF)
endif()

set(WARCORE_TRAINING_DIR ${PROJECT_BINARY_DIR}/simulation-training)
set(WARCORE_TRAINED_STAMP ${WARCORE_TRAINING_DIR}/trained)

# warcore_use_simulation_training(target): the instrumented build counts the target's branches, the optimised build
# compiles it with the counts. Object paths are taken relative to each build's folder, so that the two builds name
# their counts alike.
function(warcore_use_simulation_training target)
    if(WARCORE_TRAINING_COUNTS)
        target_compile_options(${target} PRIVATE -fprofile-generate=${WARCORE_TRAINING_COUNTS}
                               -fprofile-prefix-path=${PROJECT_BINARY_DIR}
                               -fprofile-update=single)
        target_link_options(${target} PUBLIC -fprofile-generate)
    elseif(WARCORE_TRAIN_SIMULATION)
        # Code that no training battle reaches keeps its ordinary optimisation instead of being treated as cold.
        target_compile_options(${target} PRIVATE -fprofile-use=${WARCORE_TRAINING_DIR}/counts
                               -fprofile-prefix-path=${PROJECT_BINARY_DIR}
                               -fprofile-partial-training
                               -Wno-missing-profile)
        get_target_property(sources ${target} SOURCES)
        set_property(SOURCE ${sources} TARGET_DIRECTORY ${target} APPEND PROPERTY OBJECT_DEPENDS
                     ${WARCORE_TRAINED_STAMP})
        add_dependencies(${target} simulation_training)
    endif()
endfunction()

# warcore_add_simulation_training(): the step that builds the instrumented battle-sim and fights the training battles.
function(warcore_add_simulation_training)
    if(NOT WARCORE_TRAIN_SIMULATION)
        return()
    endif()
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/Classes/fight/*
         ${PROJECT_SOURCE_DIR}/tools/battle-sim/* ${PROJECT_SOURCE_DIR}/tools/battle-builder/*)
    add_custom_command(
        OUTPUT ${WARCORE_TRAINED_STAMP}
        COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${PROJECT_SOURCE_DIR} -DTRAINING_DIR=${WARCORE_TRAINING_DIR}
                -DCXX_COMPILER=${CMAKE_CXX_COMPILER} -DCXX_FLAGS=${CMAKE_CXX_FLAGS} -DSTAMP=${WARCORE_TRAINED_STAMP}
                -DHEADER_VIEWS=${PROJECT_BINARY_DIR}/include
                -P ${PROJECT_SOURCE_DIR}/cmake/TrainSimulation.cmake
        DEPENDS ${sources} ${PROJECT_SOURCE_DIR}/cmake/TrainSimulation.cmake
                ${PROJECT_SOURCE_DIR}/cmake/SimulationTraining.cmake ${PROJECT_SOURCE_DIR}/cmake/Targets.cmake
                ${PROJECT_SOURCE_DIR}/cmake/CompilerOptions.cmake
        COMMENT "Training the battle simulation on generated battles"
        VERBATIM USES_TERMINAL)
    add_custom_target(simulation_training DEPENDS ${WARCORE_TRAINED_STAMP})
endfunction()
