add_library(geometry STATIC
  ${CMAKE_CURRENT_LIST_DIR}/extent.cpp
  ${CMAKE_CURRENT_LIST_DIR}/plane_lines.cpp
  ${CMAKE_CURRENT_LIST_DIR}/point_line.cpp
  ${CMAKE_CURRENT_LIST_DIR}/rotation.cpp
  ${CMAKE_CURRENT_LIST_DIR}/shading.cpp
  ${CMAKE_CURRENT_LIST_DIR}/vector_ops.cpp
)
target_link_libraries(geometry PUBLIC view display base)
