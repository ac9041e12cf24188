#pragma once
// The texts that differ between the two programs.

#include <string_view>

#include "base/code_page.h"
#include "frame/model/variant.h"

namespace frame {

inline std::string_view ProgramTitle(const Variant& v) {
  return v.IsPlane() ? "Расчет плоской рамы методом конечных элементов"_cp
                     : "Расчет пространственной рамы методом конечных элементов"_cp;
}

inline std::string_view MainMenuTitle(const Variant& v) {
  return v.IsPlane() ? "Расчет плоской рамы"_cp : "Расчет пространственной рамы"_cp;
}

}  // namespace frame
