add_library(view STATIC
  ${CMAKE_CURRENT_LIST_DIR}/cursor.cpp
  ${CMAKE_CURRENT_LIST_DIR}/grid.cpp
  ${CMAKE_CURRENT_LIST_DIR}/plane_commands.cpp
  ${CMAKE_CURRENT_LIST_DIR}/point_pick.cpp
  ${CMAKE_CURRENT_LIST_DIR}/standard_views.cpp
  ${CMAKE_CURRENT_LIST_DIR}/stored_views.cpp
  ${CMAKE_CURRENT_LIST_DIR}/view.cpp
  ${CMAKE_CURRENT_LIST_DIR}/view_commands.cpp
  ${CMAKE_CURRENT_LIST_DIR}/view_entry.cpp
  ${CMAKE_CURRENT_LIST_DIR}/view_keys.cpp
  ${CMAKE_CURRENT_LIST_DIR}/view_recall.cpp
  ${CMAKE_CURRENT_LIST_DIR}/views.cpp
  ${CMAKE_CURRENT_LIST_DIR}/window_layouts.cpp
  ${CMAKE_CURRENT_LIST_DIR}/working_plane.cpp
)
target_link_libraries(view PUBLIC ui display base)
