# make_assets: the generator of the pictures in assets/ (tick and cross button
# faces, the double arrows, the axes drawing and the About icon).
#
# It is built with the tree but never run by the build: the pictures it draws
# are committed in assets/. To regenerate them after changing the generator:
#   cmake --build <build-dir> --target update_assets
# (or run  <build-dir>/tools/make_assets <repo>/assets  by hand), then look at
# the pictures and commit them.

add_executable(make_assets ${CMAKE_CURRENT_LIST_DIR}/make_assets.cpp)
target_link_libraries(make_assets PRIVATE Qt6::Gui)
set_target_properties(make_assets PROPERTIES AUTOMOC OFF AUTORCC OFF AUTOUIC OFF)

add_custom_target(update_assets
  COMMAND make_assets ${CMAKE_CURRENT_LIST_DIR}/../assets
  DEPENDS make_assets
  COMMENT "Regenerating the pictures in assets/"
  VERBATIM)
