add_executable(test_geometry
  ${CMAKE_CURRENT_LIST_DIR}/plane_lines_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/vector_ops_test.cpp
)
target_link_libraries(test_geometry PRIVATE geometry GTest::gtest_main)
gtest_discover_tests(test_geometry)
