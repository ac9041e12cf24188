#include <gtest/gtest.h>

#include "editor_fixture.h"
#include "frame/app/scheme_edits.h"

namespace frame::testing {
namespace {

TEST(ResultsBrowser, Placeholder) {}

}  // namespace
}  // namespace frame::testing
