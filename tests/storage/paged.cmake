add_executable(test_paged_storage
  ${CMAKE_CURRENT_LIST_DIR}/item_file_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/paged_array_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/paged_cells_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/paged_buffer_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/text_store_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/scratch_files_test.cpp)
target_link_libraries(test_paged_storage PRIVATE storage GTest::gtest_main)
gtest_discover_tests(test_paged_storage NO_PRETTY_VALUES)
