# The include check finds what it is for: a copy of core/ and ui/ passes it, and fails once an
# upward include and a window's include past the pass are planted in it.
#
#   cmake -DSOURCE_DIR=<the project> -DWORK_DIR=<a folder of its own> -P include_order_planted_test.cmake
cmake_minimum_required(VERSION 3.25)
set(check ${CMAKE_CURRENT_LIST_DIR}/include_order.cmake)
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR})
file(COPY ${SOURCE_DIR}/core ${SOURCE_DIR}/ui DESTINATION ${WORK_DIR})

function(run_check expect_pass)
  execute_process(COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${WORK_DIR} -P ${check}
                  RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
  set(output "${out}${err}" PARENT_SCOPE)
  if(expect_pass AND NOT result EQUAL 0)
    message(FATAL_ERROR "the check fails on the unchanged copy:\n${out}${err}")
  elseif(NOT expect_pass AND result EQUAL 0)
    message(FATAL_ERROR "the check passes a planted include:\n${out}${err}")
  endif()
endfunction()

run_check(TRUE)

# A room of the game's text that reaches up into the pass.
file(APPEND ${WORK_DIR}/core/game_text/game_commands.cpp "#include \"core/pass/program_state.h\"\n")
run_check(FALSE)
if(NOT output MATCHES "core/game_text/game_commands.cpp")
  message(FATAL_ERROR "the check does not name the file with the upward include:\n${output}")
endif()

# With that one gone again, a window that reaches into the file changes.
file(COPY ${SOURCE_DIR}/core/game_text/game_commands.cpp DESTINATION ${WORK_DIR}/core/game_text)
run_check(TRUE)
file(APPEND ${WORK_DIR}/ui/Unit3.cpp "#include \"core/file_changes/config_file.h\"\n")
run_check(FALSE)
if(NOT output MATCHES "ui/Unit3.cpp")
  message(FATAL_ERROR "the check does not name the window file:\n${output}")
endif()
file(REMOVE_RECURSE ${WORK_DIR})
