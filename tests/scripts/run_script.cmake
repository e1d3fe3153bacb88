# Plays one script with the real binary on a fresh store, and checks the run:
#   "# expect: TEXT"     a line of the trace or dump output must contain TEXT (in this order)
#   "# exit: N"          the exit code (0 when not given)
#   "# repeat"           a second run must print exactly the same
#   "# picture: FILE"    the run must leave a PNG picture FILE (relative to its work directory)
#   "# saved: TEXT"      the store file on disk must hold the line TEXT when the run has ended
#   "# seed: N"          the random seed (1 when not given)
#   "# store: TYPE KEY VALUE"   the run starts from a saved game holding these entries
# Headless unless WINDOW is set; then it runs in a window of the video driver VIDEO (with the
# render driver RENDER when given) and the dummy audio driver. Every line the run prints on
# stdout is a trace line (stamped with its time) or a dump line.
include("${CMAKE_CURRENT_LIST_DIR}/expect_in_order.cmake")

file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
file(STRINGS "${SCRIPT}" lines)
set(expected_exit 0)
set(expectations)
set(repeat OFF)
set(pictures)
set(saved)
set(seed 1)
set(stored "")
foreach(line IN LISTS lines)
  if(line MATCHES "^# expect: (.*)$")
    list(APPEND expectations "${CMAKE_MATCH_1}")
  elseif(line MATCHES "^# exit: ([0-9]+)$")
    set(expected_exit "${CMAKE_MATCH_1}")
  elseif(line MATCHES "^# repeat$")
    set(repeat ON)
  elseif(line MATCHES "^# picture: (.*)$")
    list(APPEND pictures "${CMAKE_MATCH_1}")
  elseif(line MATCHES "^# saved: (.*)$")
    list(APPEND saved "${CMAKE_MATCH_1}")
  elseif(line MATCHES "^# seed: ([0-9]+)$")
    set(seed "${CMAKE_MATCH_1}")
  elseif(line MATCHES "^# store: (.*)$")
    string(APPEND stored "${CMAKE_MATCH_1}\n")
  endif()
endforeach()

set(environment)
set(mode --headless)
if(WINDOW)
  set(mode)
  # SDL unloads the GL driver at shutdown, and the leak checker then counts the driver's own
  # lasting allocations as leaks of an unknown module; the headless runs keep the check.
  set(environment SDL_VIDEODRIVER=${VIDEO} SDL_AUDIODRIVER=dummy ASAN_OPTIONS=detect_leaks=0)
  if(RENDER)
    list(APPEND environment SDL_RENDER_DRIVER=${RENDER})
  endif()
endif()

function(play out_var err_var code_var)
  file(REMOVE "${WORK}/settings.dat")
  if(stored)
    file(WRITE "${WORK}/settings.dat" "island-settings 1\n${stored}")
  endif()
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env ${environment}
            "${ISLAND}" ${mode} --seed ${seed} --trace --store "${WORK}/settings.dat" --script "${SCRIPT}"
    WORKING_DIRECTORY "${WORK}"
    RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
  set(${out_var} "${out}" PARENT_SCOPE)
  set(${err_var} "${err}" PARENT_SCOPE)
  set(${code_var} "${code}" PARENT_SCOPE)
endfunction()

play(out err code)
if(NOT code EQUAL expected_exit)
  message(FATAL_ERROR "exit code ${code}, expected ${expected_exit}\n${err}\n${out}")
endif()

# The trace never goes back in time, not even with what the run's end still writes (its last saves).
# Square brackets (node names such as Life_Icon[2]) would hold list items together: split without.
string(REGEX REPLACE "[][]" "_" out_lines "${out}")
string(REPLACE "\n" ";" out_lines "${out_lines}")
set(last_stamp 0)
foreach(line IN LISTS out_lines)
  if(NOT line STREQUAL "" AND NOT line MATCHES "^([0-9]+\\.[0-9][0-9][0-9] |node |global |store )")
    message(FATAL_ERROR "stdout carries a line that is neither trace nor dump: ${line}")
  endif()
  if(line MATCHES "^([0-9]+)\\.([0-9][0-9][0-9]) ")
    math(EXPR stamp "${CMAKE_MATCH_1} * 1000 + 1${CMAKE_MATCH_2} - 1000")
    if(stamp LESS last_stamp)
      message(FATAL_ERROR "the trace goes back in time at: ${line}\n${out}")
    endif()
    set(last_stamp ${stamp})
  endif()
endforeach()

expect_in_order("${out}${err}" "the run's output" ${expectations})

foreach(picture IN LISTS pictures)
  set(file "${WORK}/${picture}")
  if(NOT EXISTS "${file}")
    message(FATAL_ERROR "no picture ${picture} was written\n${err}")
  endif()
  file(READ "${file}" signature LIMIT 8 HEX)
  if(NOT signature STREQUAL "89504e470d0a1a0a")
    message(FATAL_ERROR "${picture} is not a PNG picture")
  endif()
endforeach()

foreach(want IN LISTS saved)
  set(store_lines)
  if(EXISTS "${WORK}/settings.dat")
    file(STRINGS "${WORK}/settings.dat" store_lines)
  endif()
  list(FIND store_lines "${want}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the store on disk does not hold: ${want}")
  endif()
endforeach()

if(repeat)
  play(again_out again_err again_code)
  # "saved" comes from the store's writer when the disk is done, a moment no clock of the game
  # decides; everything else must repeat exactly.
  string(REGEX REPLACE "[0-9]+\\.[0-9]+ saved\n" "" out "${out}")
  string(REGEX REPLACE "[0-9]+\\.[0-9]+ saved\n" "" again_out "${again_out}")
  if(NOT again_out STREQUAL out OR NOT again_code EQUAL code)
    message(FATAL_ERROR "a second run of the same script printed something else\n--- first ---\n${out}\n--- second ---\n${again_out}")
  endif()
endif()
