target_sources(storage PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/item_file.cpp
  ${CMAKE_CURRENT_LIST_DIR}/paged_array.cpp
  ${CMAKE_CURRENT_LIST_DIR}/paged_buffer.cpp
  ${CMAKE_CURRENT_LIST_DIR}/text_store.cpp)
target_link_libraries(storage PUBLIC stack)
