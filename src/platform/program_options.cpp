/*
 * Sorts the arguments in one pass from left to right: value() takes an option's value and moves
 * the index past it, a repeated option keeps its last value, and an argument that matches no
 * option goes to rest, even one beginning with dashes.
 */
#include "platform/program_options.h"

#include "platform/number_text.h"

namespace platform {

ProgramOptions ParseProgramOptions(const std::vector<std::string>& args) {
  ProgramOptions options;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    const auto value = [&]() -> const std::string& {
      // A value that looks like an option is accepted: --keys --headless names a file --headless.
      if (i + 1 == args.size() || args[i + 1].empty())
        throw OptionsError(arg + ": нет значения, ожидается " + (arg == "--size" ? "ШИРИНАxВЫСОТА" : "имя файла"));
      return args[++i];
    };
    if (arg == "--headless") {
      options.headless = true;
    } else if (arg == "--keys") {
      options.keys = value();
    } else if (arg == "--size") {
      const std::string& text = value();
      options.size = ParseSize(text);
      if (!options.size)
        throw OptionsError("--size: значение '" + text +
                           "' не подходит, ожидается ШИРИНАxВЫСОТА, каждое от 1 до 32767 (например 800x600)");
    } else if (arg == "--screenshot") {
      options.screenshot = value();
    } else {
      options.rest.push_back(arg);
    }
  }
  return options;
}

}  // namespace platform
