add_library(view STATIC
  ${CMAKE_CURRENT_LIST_DIR}/standard_views.cpp
  ${CMAKE_CURRENT_LIST_DIR}/view.cpp
)
target_link_libraries(view PUBLIC ui display base)
