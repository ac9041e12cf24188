#include "base/message_host.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "base/code_page.h"

namespace {

// Raw bytes of an unknown code page reach the message rows only through the explicit
// constructor, at the place that knows them to be code page 866.
static_assert(!std::is_convertible_v<std::string, text::Cp866View>);
static_assert(!std::is_convertible_v<std::string_view, text::Cp866View>);
static_assert(!std::is_convertible_v<const char*, text::Cp866View>);
static_assert(!std::is_invocable_v<decltype(&base::MessageHost::ShowMessage), base::MessageHost&, int, std::string>);
static_assert(std::is_invocable_v<decltype(&base::MessageHost::ShowMessage), base::MessageHost&, int, text::Cp866View>);

// What a host was asked to do, in order.
class RecordingHost : public base::MessageHost {
 public:
  void ShowMessage(int row, text::Cp866View text) override {
    calls.push_back(std::to_string(row) + ":" + std::string(text));
  }
  void WaitForKey() override { calls.emplace_back("wait"); }
  std::vector<std::string> calls;
};

TEST(AlertTest, ShowsOnItsRowThenWaitsOnce) {
  struct Case {
    const char* name;
    void (*alert)(base::MessageHost&);
    std::vector<std::string> calls;
  };
  const Case cases[] = {
      {"row 0", [](base::MessageHost& h) { base::Alert(h, "Узел"_cp); }, {"0:" + std::string("Узел"_cp), "wait"}},
      {"row 2", [](base::MessageHost& h) { base::Alert(h, "x"_cp, 2); }, {"2:x", "wait"}},
      {"missing hook",
       [](base::MessageHost& h) { base::ReportMissing(h, "WID_RIS"); },
       {"0:" + std::string("Не определена процедура WID_RIS"_cp), "wait"}},
  };
  for (const Case& c : cases) {
    RecordingHost host;
    c.alert(host);
    EXPECT_EQ(host.calls, c.calls) << c.name;
  }
}

}  // namespace
