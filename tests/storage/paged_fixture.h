#pragma once
// A scratch directory of its own for every test, a host that records what the stores show,
// and a look at a scratch file's raw items.

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "base/code_page.h"
#include "storage/store_host.h"

namespace paged_test {

class RecordingHost : public storage::StoreHost {
 public:
  void ShowMessage(int row, text::Cp866View text) override {
    events.push_back("show " + std::to_string(row) + " " + text::Cp866ToUtf8(text));
  }
  void WaitForKey() override { events.push_back("key"); }
  void Pause(int milliseconds) override { events.push_back("pause " + std::to_string(milliseconds)); }

  std::vector<std::string> events;
};

class ScratchDir : public ::testing::Test {
 protected:
  ScratchDir() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    // Other builds may run the same test at the same time.
    std::string name = std::string("paged_") + info->test_suite_name() + "_" + info->name() + "_" +
                       std::to_string(std::random_device{}());
    for (char& c : name)
      if (c == '/') c = '_';
    dir = std::filesystem::temp_directory_path() / name;
    std::filesystem::create_directories(dir);
  }
  ~ScratchDir() override { std::filesystem::remove_all(dir); }

  std::filesystem::path dir;
  RecordingHost host;
};

// Item number `item` of a file of `Item`s, read straight from the disk.
template <typename Item>
Item ItemOnDisk(const std::filesystem::path& file, std::size_t item) {
  std::ifstream in(file, std::ios::binary);
  const std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_GE(bytes.size(), (item + 1) * sizeof(Item)) << file;
  Item value{};
  if (bytes.size() >= (item + 1) * sizeof(Item))
    std::memcpy(&value, bytes.data() + item * sizeof(Item), sizeof(Item));
  return value;
}

}  // namespace paged_test
