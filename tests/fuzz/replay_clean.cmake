# Replays a seed corpus through a harness with the temporary folder pointed at an empty scratch folder, and fails
# when the replay fails or leaves anything there: every `make test` and fuzz run would pile it up in the real one.
# Usage: cmake -DHARNESS=... -DCORPUS=... -DSCRATCH=... -P replay_clean.cmake
file(REMOVE_RECURSE ${SCRATCH})
file(MAKE_DIRECTORY ${SCRATCH})
execute_process(COMMAND ${CMAKE_COMMAND} -E env TMPDIR=${SCRATCH} ${HARNESS} ${CORPUS} RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "replay of ${CORPUS} failed: ${status}")
endif()
file(GLOB left ${SCRATCH}/*)
if(left)
  message(FATAL_ERROR "the replay left files in the temporary folder: ${left}")
endif()
file(REMOVE_RECURSE ${SCRATCH})
