add_executable(test_stroke_font stroke_font_test.cpp)
target_link_libraries(test_stroke_font PRIVATE stroke_font GTest::gtest_main)
gtest_discover_tests(test_stroke_font NO_PRETTY_VALUES)

# Draws the character set and sample menus into PNG files, to look at the glyphs.
find_package(PNG)
if(PNG_FOUND)
  add_executable(stroke_font_preview stroke_font_preview.cpp)
  target_link_libraries(stroke_font_preview PRIVATE stroke_font PNG::PNG)
endif()
