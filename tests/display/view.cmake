# The views, the cursor and the grid, on the headless screen of the text-screen tests.
add_executable(test_view
  ${CMAKE_CURRENT_LIST_DIR}/cursor_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/grid_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/view_entry_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/view_fixture.cpp
  ${CMAKE_CURRENT_LIST_DIR}/view_screens_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/view_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/views_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/working_plane_test.cpp
  ${CMAKE_SOURCE_DIR}/tests/ui/screen_fixture.cpp
)
target_include_directories(test_view PRIVATE ${CMAKE_SOURCE_DIR}/tests/ui)
target_link_libraries(test_view PRIVATE view platform GTest::gtest_main)
target_compile_definitions(test_view PRIVATE SCREENS_DIR="${CMAKE_BINARY_DIR}/screens")
gtest_discover_tests(test_view NO_PRETTY_VALUES)
