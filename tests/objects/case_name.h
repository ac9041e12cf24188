#pragma once
// Test names from the `what` of a table case: blanks and commas become underscores.

#include <string>

namespace objects::testing {

struct CaseName {
  template <class Info>
  std::string operator()(const Info& info) const {
    std::string name = info.param.what;
    for (char& ch : name)
      if (ch == ' ' || ch == ',') ch = '_';
    return name;
  }
};

}  // namespace objects::testing
