add_library(stroke_font STATIC stroke_font.cpp stroke_font_table.cpp)
target_link_libraries(stroke_font PUBLIC base)
