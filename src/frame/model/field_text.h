#pragma once
// The model file's number fields formatted in place: the very text of text::FormatInt and
// text::FormatReal, without their heap strings and printf, which the writer spent most of its
// time in.

#include <array>
#include <string>
#include <string_view>

namespace frame {

class FieldText {
 public:
  // text::FormatInt(value, width); the view lasts until the next call.
  std::string_view Int(long value, int width);
  // text::FormatReal(value, width, decimals): the float's exact value rounded to nearest even.
  std::string_view Real(float value, int width, int decimals);

 private:
  // The number is written from kPadding on, the padding before it.
  static constexpr std::size_t kPadding = 48;
  std::string_view Padded(const char* end, int width);

  // Room for the largest float's 39 digits with about 40 decimals; wider fields and more
  // decimals go to the general formatter.
  std::array<char, kPadding + 88> buffer_{};
  std::string wide_;
};

}  // namespace frame
