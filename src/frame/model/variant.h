#pragma once
// What distinguishes the two programs, as data and functions. One Variant is chosen in each
// program's entry and passed down; nothing else asks which program it is.

#include <array>
#include <cstdint>
#include <string_view>

#include "base/code_page.h"
#include "storage/matrix_store.h"

namespace frame {

class FrameModel;
class LineReader;
class LineWriter;

// The per-load-case block of the model file, one function for each direction.
struct CaseLayout {
  void (*write)(LineWriter& io, FrameModel& model, int loadCase);
  void (*read)(LineReader& io, FrameModel& model, int loadCase);
  // The numbers on an item line (its item number included), and the header lines of a block:
  // what the fewest bytes of a declared count are reckoned from.
  int nodeNumbers, barNumbers, panelNumbers, supportNumbers, headers;
};

void WriteSpaceFrameCase(LineWriter& io, FrameModel& model, int loadCase);
void ReadSpaceFrameCase(LineReader& io, FrameModel& model, int loadCase);
void WritePlaneFrameCase(LineWriter& io, FrameModel& model, int loadCase);
void ReadPlaneFrameCase(LineReader& io, FrameModel& model, int loadCase);

// The bar element of the solver: the space bar with a section angle, or the plane bar with
// optional hinged ends.
enum class BarKind { Space, PlaneWithHinges };

struct Variant {
  std::string_view name;        // "sfk" / "plk": the executable
  std::string_view extension;   // ".SFK" / ".PLK"
  std::int16_t dofPerNode;      // 6 / 3
  std::int16_t translations;    // of the degrees of freedom per node, those that move it
  // The editor's capacities, and the tables' sizes in a new model. A model file may declare
  // more; the tables then grow to what it declares.
  std::int16_t maxNodes, maxBars, maxPanels, maxSupports;
  std::int16_t maxMaterials;
  std::int16_t maxLoadCases;
  bool hasPanels;
  bool hingedEnds;              // a negative node number marks a hinge at that end of a bar
  std::int16_t sectionValues;   // F, JY, JZ, JK (4) or F, J (2, held as f and jz)
  bool clearKeepsPanels;        // "ClearModel" empties the panels, or else the materials
  bool arrowsPan;               // the arrow keys start out panning the view, not turning it
  BarKind bar;
  CaseLayout file;
  storage::MatrixStoreVariant store;
  std::string_view programTitle;  // code page 866: the start message
  std::string_view menuTitle;     // code page 866: the main menu's title
  // UTF-8, by direction - 1: the directions, and the file's names of the displacements.
  std::array<std::string_view, 6> directionNames, displacementNames;
  // UTF-8: the file's names of the bar forces, by BarResult field (n, qy, qz, my, mz, mk).
  std::array<std::string_view, 6> forceNames;
  // Code page 866, for the scheme editor and the results browser.
  std::string_view barItem;                       // the scheme menu's bar item
  std::array<std::string_view, 6> loadPrompts;    // nodal loads, by direction - 1
  std::array<std::string_view, 2> chainNext;      // going on with a chain; no second line if empty
  std::string_view pickNode, pickBar;             // after the counts of the results browser

  // A node has a Z coordinate: otherwise the model lies in the XY plane.
  bool HasZ() const { return translations == 3; }
};

inline constexpr Variant kSpaceFrame{
    .name = "sfk",
    .extension = ".SFK",
    .dofPerNode = 6,
    .translations = 3,
    .maxNodes = 83,
    .maxBars = 83,
    .maxPanels = 20,
    .maxSupports = 30,
    .maxMaterials = 255,
    .maxLoadCases = 9,
    .hasPanels = true,
    .hingedEnds = false,
    .sectionValues = 4,
    .clearKeepsPanels = false,
    .arrowsPan = false,
    .bar = BarKind::Space,
    .file = {.write = WriteSpaceFrameCase,
             .read = ReadSpaceFrameCase,
             .nodeNumbers = 10 + 7,
             .barNumbers = 9 + 7,
             .panelNumbers = 7,
             .supportNumbers = 5,
             .headers = 6},
    .store = storage::kSpaceFrameStore,
    .programTitle = "Расчет пространственной рамы методом конечных элементов"_cp,
    .menuTitle = "Расчет пространственной рамы"_cp,
    .directionNames = {"X", "Y", "Z", "поворот вокруг X", "поворот вокруг Y", "поворот вокруг Z"},
    .displacementNames = {"UX", "UY", "UZ", "AX", "AY", "AZ"},
    .forceNames = {"N", "QY", "QZ", "MY", "MZ", "MK"},
    .barItem = "Стержень, Панель"_cp,
    .loadPrompts = {"Нагрузка по X ="_cp, "Нагрузка по Y ="_cp, "Нагрузка по Z ="_cp, "Момент Mx ="_cp,
                    "Момент My ="_cp, "Момент Mz ="_cp},
    .chainNext = {"Продолжение цепочки стержней. Следующий узел :"_cp,
                  "( Q - существующий, Пробел - создать новый)"_cp},
    .pickNode = " Укажите узел - Q"_cp,
    .pickBar = " Укажите элемент - H"_cp,
};

inline constexpr Variant kPlaneFrame{
    .name = "plk",
    .extension = ".PLK",
    .dofPerNode = 3,
    .translations = 2,
    .maxNodes = 100,
    .maxBars = 100,
    .maxPanels = 0,
    .maxSupports = 16,
    .maxMaterials = 255,
    .maxLoadCases = 9,
    .hasPanels = false,
    .hingedEnds = true,
    .sectionValues = 2,
    .clearKeepsPanels = true,
    .arrowsPan = true,
    .bar = BarKind::PlaneWithHinges,
    .file = {.write = WritePlaneFrameCase,
             .read = ReadPlaneFrameCase,
             .nodeNumbers = 9,
             .barNumbers = 9,
             .panelNumbers = 0,
             .supportNumbers = 5,
             .headers = 3},
    .store = storage::kPlaneFrameStore,
    .programTitle = "Расчет плоской рамы методом конечных элементов"_cp,
    .menuTitle = "Расчет плоской рамы"_cp,
    .directionNames = {"X", "Y", "поворот"},
    .displacementNames = {"UX", "UY", "AZ"},
    .forceNames = {"N", "Q", "", "", "M", ""},
    .barItem = "Стержень(шарнир)"_cp,
    .loadPrompts = {"Нагрузка по X ="_cp, "Нагрузка по Y ="_cp, "Момент Mz ="_cp},
    .chainNext = {"Продолжение цепочки стержней. Узел (Q-существующий,Пробел-создать новый)"_cp, ""},
    .pickNode = " Укажите узел - Q "_cp,
    .pickBar = " Укажите элемент - H "_cp,
};

// The matrix store reckons its node capacity with the frame's own degrees of freedom, and the
// exact solver takes as many nodes as the editor does.
constexpr bool StoreMatches(const Variant& v) {
  return v.store.dofPerNode == v.dofPerNode && v.store.maxNodeCapacity == v.maxNodes;
}
static_assert(StoreMatches(kSpaceFrame) && StoreMatches(kPlaneFrame));

}  // namespace frame
