# make_sample: generator of the bundled sample test (variant 1).
#
# Included from tools/CMakeLists.txt; Qt6 is found by the top-level CMakeLists.
# The tool is built with the project but never run by the build: the pictures
# and v1.txt it writes are committed in sample/. To regenerate them run
#
#   make_sample <source-dir>/sample
#
# or build the target `regenerate_sample`, which does exactly that.

add_executable(make_sample ${CMAKE_CURRENT_LIST_DIR}/make_sample.cpp)
target_link_libraries(make_sample PRIVATE Qt6::Gui)

add_custom_target(regenerate_sample
  COMMAND make_sample ${CMAKE_SOURCE_DIR}/sample
  DEPENDS make_sample
  COMMENT "Writing the sample test into ${CMAKE_SOURCE_DIR}/sample"
  VERBATIM
)
