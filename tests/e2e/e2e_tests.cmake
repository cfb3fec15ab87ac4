# End-to-end scenarios (tests/e2e/): the built editor started under Xvfb and
# driven with xdotool; each scenario is a test. The program below prints the
# controls' rectangles that the scenarios address by number. Screenshots go
# to the build tree's e2e-shots/<scenario>/.
add_executable(qv_control_rects e2e/control_rects.cpp)
target_link_libraries(qv_control_rects PRIVATE qv_editor)
if(QV_SANITIZE)
  target_sources(qv_control_rects PRIVATE support/keep_libraries_loaded.cpp)
endif()
# The runner's checksum of the window's picture, run next to the table
# program (it finds it there) several times a step: built optimised and
# without the sanitizers, whose start-up alone tripled its cost.
add_executable(qv_window_sum e2e/window_sum.cpp)
target_link_libraries(qv_window_sum PRIVATE X11::X11)
set_target_properties(qv_window_sum PROPERTIES
  COMPILE_OPTIONS "-Wall;-Wextra;-O2" LINK_OPTIONS "")
# The pixels of given colours in a shot (the marks scenarios look for),
# built likewise: it replaced ImageMagick's text dump of whole views.
add_executable(qv_shot_pixels e2e/shot_pixels.cpp)
target_link_libraries(qv_shot_pixels PRIVATE PNG::PNG)
set_target_properties(qv_shot_pixels PROPERTIES
  COMPILE_OPTIONS "-Wall;-Wextra;-O2" LINK_OPTIONS "")
# The pointer's shape as the server shows it, read likewise.
add_executable(qv_pointer_sum e2e/pointer_sum.cpp)
target_link_libraries(qv_pointer_sum PRIVATE X11::X11 X11::Xfixes)
set_target_properties(qv_pointer_sum PROPERTIES
  COMPILE_OPTIONS "-Wall;-Wextra;-O2" LINK_OPTIONS "")
file(GLOB e2e_scenarios CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/e2e/scenarios/*.sh")
# Scenarios whose work is timed against the editor's redraws size it for
# the build under test: the sanitizer build draws about ten times slower.
if(QV_SANITIZE)
  set(e2e_sanitized 1)
else()
  set(e2e_sanitized 0)
endif()
add_test(NAME e2e_runner.rejects_broken_scenarios
  COMMAND "${CMAKE_CURRENT_SOURCE_DIR}/e2e/runner_test.sh" "${CMAKE_CURRENT_SOURCE_DIR}/e2e/run_scenario.sh"
          $<TARGET_FILE:qv_window_sum>)
set_tests_properties(e2e_runner.rejects_broken_scenarios PROPERTIES TIMEOUT 300)
# The longest scenarios first (three to four minutes each, six at a time on
# a machine loaded by others), then the rest in name order: CTest with no
# cost data starts them as declared.
set(e2e_first clicks_that_enable_openbox clicks_that_enable name_field_keys colours_and_tiles view_3d_objects
  click_runs_openbox click_runs wheel_runs wheel_runs_openbox space_hand big_model_drags drags)
set(e2e_ordered "")
foreach(name ${e2e_first})
  set(path "${CMAKE_CURRENT_SOURCE_DIR}/e2e/scenarios/${name}.sh")
  if(path IN_LIST e2e_scenarios)
    list(APPEND e2e_ordered "${path}")
    list(REMOVE_ITEM e2e_scenarios "${path}")
  endif()
endforeach()
list(APPEND e2e_ordered ${e2e_scenarios})
foreach(scenario ${e2e_ordered})
  get_filename_component(name "${scenario}" NAME_WE)
  add_test(NAME e2e.${name}
    COMMAND "${CMAKE_CURRENT_SOURCE_DIR}/e2e/run_scenario.sh" "${scenario}"
            $<TARGET_FILE:quorvel3d> $<TARGET_FILE:qv_control_rects>
            "${CMAKE_BINARY_DIR}/e2e-shots/${name}" "${QV_SAMPLES_DIR}")
  # One core each: a scenario runs an X server, the editor and the tools
  # that drive it, which take turns (a run uses less than a core on
  # average), and no wait of the runner is timed by the clock against
  # their work.
  set_tests_properties(e2e.${name} PROPERTIES TIMEOUT 300 SKIP_RETURN_CODE 77
    ENVIRONMENT "${QV_SANITIZER_ENV};QV_E2E_SANITIZED=${e2e_sanitized}")
endforeach()
