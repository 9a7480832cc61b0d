# The program in a real (virtual) X display, driven with xdotool.
add_test(NAME e2e_real_window
  COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/e2e/run_e2e.sh $<TARGET_FILE:lovirana> ${PROJECT_SOURCE_DIR}/sample)
set_tests_properties(e2e_real_window PROPERTIES TIMEOUT 120 SKIP_RETURN_CODE 77 RUN_SERIAL TRUE)
