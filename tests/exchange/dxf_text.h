#pragma once
// DXF files written by hand for the tests: pairs of lines, code then value.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace exchange::testing {

using Pairs = std::vector<std::pair<int, std::string>>;

inline std::string DxfLines(const Pairs& pairs) {
  std::string s;
  for (const auto& [code, value] : pairs) s += std::to_string(code) + "\n" + value + "\n";
  return s;
}

// The pairs as the whole ENTITIES section of a file.
inline std::string EntitiesFile(const Pairs& entities) {
  return DxfLines({{0, "SECTION"}, {2, "ENTITIES"}}) + DxfLines(entities) + DxfLines({{0, "ENDSEC"}, {0, "EOF"}});
}

// A BLOCKS section of the given blocks (name, base x, base y, entity pairs), then the entities.
struct BlockText {
  std::string name;
  double baseX = 0, baseY = 0;
  Pairs entities;
};
inline std::string BlocksAndEntitiesFile(const std::vector<BlockText>& blocks, const Pairs& entities) {
  std::string s = DxfLines({{0, "SECTION"}, {2, "BLOCKS"}});
  for (const BlockText& b : blocks)
    s += DxfLines({{0, "BLOCK"}, {8, "0"}, {2, b.name}, {70, "0"}, {10, std::to_string(b.baseX)},
                   {20, std::to_string(b.baseY)}, {30, "0"}}) +
         DxfLines(b.entities) + DxfLines({{0, "ENDBLK"}, {8, "0"}});
  return s + DxfLines({{0, "ENDSEC"}}) + EntitiesFile(entities);
}

}  // namespace exchange::testing
