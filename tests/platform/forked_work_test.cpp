#include "platform/forked_work.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <stdexcept>
#include <string>

namespace {

// The child's result comes back whole, larger than a pipe holds, and what the child changed
// stays in the child.
TEST(ForkedWork, HandsBackTheChildsResultAlone) {
  int touched = 0;
  std::string large(3 << 20, '\0');
  for (std::size_t i = 0; i < large.size(); ++i) large[i] = static_cast<char>(i * 7919 % 251);
  platform::ForkedWork first([&] {
    touched = 1;
    return large;
  });
  platform::ForkedWork second([] { return std::string("второй"); });
  EXPECT_EQ(second.Result(), "второй");
  const std::optional<std::string> result = first.Result();
  ASSERT_TRUE(result.has_value());
  EXPECT_TRUE(*result == large);
  EXPECT_EQ(touched, 0);
  EXPECT_EQ(first.Result(), std::nullopt);  // taken already
}

TEST(ForkedWork, WorkThatThrowsOrDiesGivesNoResult) {
  platform::ForkedWork throws([]() -> std::string { throw std::runtime_error("no"); });
  platform::ForkedWork dies([]() -> std::string { _exit(0); });
  EXPECT_EQ(throws.Result(), std::nullopt);
  EXPECT_EQ(dies.Result(), std::nullopt);
}

}  // namespace
