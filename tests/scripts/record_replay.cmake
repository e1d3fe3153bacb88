# Records a game played in a window (SDL's offscreen video driver, its software renderer, the
# dummy audio driver), driven by the script DRIVE, replays the recording headless with the seed
# on its first line, and checks that both runs traced the same lines.
#   DRIVE "# store: TYPE KEY VALUE"   the saved game both runs start from
#         "# expect: TEXT"            the windowed trace must contain TEXT (in this order)
#         "# recorded: TEXT"          the recording must hold a line starting with TEXT
include("${CMAKE_CURRENT_LIST_DIR}/expect_in_order.cmake")

file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
file(STRINGS "${DRIVE}" lines)
set(stored "")
set(expectations)
set(recorded)
foreach(line IN LISTS lines)
  if(line MATCHES "^# store: (.*)$")
    string(APPEND stored "${CMAKE_MATCH_1}\n")
  elseif(line MATCHES "^# expect: (.*)$")
    list(APPEND expectations "${CMAKE_MATCH_1}")
  elseif(line MATCHES "^# recorded: (.*)$")
    list(APPEND recorded "${CMAKE_MATCH_1}")
  endif()
endforeach()

# "saved" lines come from the store's writer thread when the disk is done, a moment no frame of
# the game decides; every other line is the game's own.
function(play name out_var)
  file(WRITE "${WORK}/${name}.dat" "island-settings 1\n${stored}")
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env ${ARGN}
    WORKING_DIRECTORY "${WORK}"
    RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT code EQUAL 0)
    message(FATAL_ERROR "the ${name} run exited with ${code}\n${err}")
  endif()
  string(REGEX REPLACE "[0-9]+\\.[0-9]+ saved\n" "" out "${out}")
  file(WRITE "${WORK}/${name}.trace" "${out}")
  set(${out_var} "${out}" PARENT_SCOPE)
endfunction()

# No --seed: the recording draws its own and says which.
play(window window_trace
     SDL_VIDEODRIVER=offscreen SDL_RENDER_DRIVER=software SDL_AUDIODRIVER=dummy ASAN_OPTIONS=detect_leaks=0
     "${ISLAND}" --trace --store "${WORK}/window.dat" --script "${DRIVE}" --record "${WORK}/recording.txt")

file(STRINGS "${WORK}/recording.txt" recording)
list(GET recording 0 first)
if(NOT first MATCHES "^# seed: ([0-9]+)$")
  message(FATAL_ERROR "the recording does not start with its seed: ${first}")
endif()
set(seed "${CMAKE_MATCH_1}")
foreach(want IN LISTS recorded)
  set(found OFF)
  foreach(line IN LISTS recording)
    string(FIND "${line}" "${want}" at)
    if(at EQUAL 0)
      set(found ON)
      break()
    endif()
  endforeach()
  if(NOT found)
    message(FATAL_ERROR "the recording has no line \"${want}...\"")
  endif()
endforeach()

expect_in_order("${window_trace}" "the windowed run's trace" ${expectations})

play(replay replay_trace
     "${ISLAND}" --headless --seed ${seed} --trace --store "${WORK}/replay.dat" --script "${WORK}/recording.txt")

if(NOT replay_trace STREQUAL window_trace)
  execute_process(COMMAND diff "${WORK}/window.trace" "${WORK}/replay.trace" OUTPUT_VARIABLE difference)
  message(FATAL_ERROR "the replay (seed ${seed}) traced other lines than the windowed run:\n${difference}")
endif()
