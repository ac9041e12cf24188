add_executable(test_geometry
  ${CMAKE_CURRENT_LIST_DIR}/plane_lines_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/shading_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/vector_ops_test.cpp
  ${CMAKE_SOURCE_DIR}/tests/ui/screen_fixture.cpp
)
target_include_directories(test_geometry PRIVATE ${CMAKE_SOURCE_DIR}/tests/ui)
target_link_libraries(test_geometry PRIVATE geometry platform GTest::gtest_main)
gtest_discover_tests(test_geometry NO_PRETTY_VALUES)
