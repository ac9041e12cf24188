#pragma once
// The File menu on the headless screen in a folder of its own, with model hooks that write and
// read one-line files ("MODEL title") and record what they were asked.

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "exchange/file_menu.h"
#include "platform/file_search.h"
#include "platform/program_end.h"
#include "run_folder.h"
#include "screen_fixture.h"
#include "ui/prompts.h"

namespace exchange::testing {

namespace fs = std::filesystem;

inline std::string Contents(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void Put(const fs::path& file, std::string_view contents) {
  std::ofstream(file, std::ios::binary) << contents;
}

// A folder name of its own for every scene, also for several scenes of one test.
inline std::string SceneFolderName(std::string_view prefix) {
  static int scenes = 0;
  return std::string(prefix) + ::testing::UnitTest::GetInstance()->current_test_info()->name() + "_" +
         std::to_string(++scenes);
}

struct Write {
  fs::path file;
  std::string title;
};

struct FileMenuScene {
  explicit FileMenuScene(std::string_view script)
      : s(script), prompts(s.screen), menu(s.screen, listing, prompts, title, ".SFK", [this] { ++redraws; }) {
    menu.writeModel = [this](const fs::path& file, const std::string& t, std::string& message) {
      writes.push_back({file, t});
      if (refuseWrite) {
        message = "DISK FULL";
        return false;
      }
      Put(file, "MODEL " + t);
      return true;
    };
    menu.readModel = [this](const fs::path& file, std::string& t, base::FileError& error) {
      reads.push_back(file);
      const std::string text = Contents(file);
      if (!text.starts_with("MODEL ")) {
        error = base::FileError(file.filename().string(), 0, "NOT A MODEL");
        return false;
      }
      t = text.substr(6);
      return true;
    };
  }

  // The key the menu returned, or nothing when the script ran out inside it.
  std::optional<std::uint8_t> Run(std::uint8_t key = 0) {
    try {
      return menu.Run(key);
    } catch (const platform::ProgramEnd&) {
      return std::nullopt;
    }
  }

  RunFolder folder{SceneFolderName("file_menu_")};
  ui::testing::HeadlessScreen s;
  ui::Prompts prompts;
  std::string title = "OLD TITLE";
  platform::FileSearch listing;
  FileMenu menu;
  int redraws = 0;
  bool refuseWrite = false;
  std::vector<Write> writes;
  std::vector<fs::path> reads;
};

}  // namespace exchange::testing
