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

enum class Program { SpaceFrame, PlaneFrame };

// The bar element of the solver: the space bar with a section angle, or the plane bar with
// optional hinged ends.
enum class BarKind { Space, PlaneWithHinges };

struct Variant {
  Program program;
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

  // For the frame application's own tables of menus and screens.
  bool IsPlane() const { return program == Program::PlaneFrame; }
};

inline constexpr Variant kSpaceFrame{
    Program::SpaceFrame, "sfk", ".SFK", 6, 3, 83, 83, 20, 30, 255, 9, true, false, 4, false, false, BarKind::Space,
    CaseLayout{WriteSpaceFrameCase, ReadSpaceFrameCase, 10 + 7, 9 + 7, 7, 5, 6},
    storage::kSpaceFrameStore,
    "Расчет пространственной рамы методом конечных элементов"_cp,
    "Расчет пространственной рамы"_cp,
    {"X", "Y", "Z", "поворот вокруг X", "поворот вокруг Y", "поворот вокруг Z"},
    {"UX", "UY", "UZ", "AX", "AY", "AZ"},
    {"N", "QY", "QZ", "MY", "MZ", "MK"}};
inline constexpr Variant kPlaneFrame{
    Program::PlaneFrame, "plk", ".PLK", 3, 2, 100, 100, 0, 16, 255, 9, false, true, 2, true, true, BarKind::PlaneWithHinges,
    CaseLayout{WritePlaneFrameCase, ReadPlaneFrameCase, 9, 9, 0, 5, 3},
    storage::kPlaneFrameStore,
    "Расчет плоской рамы методом конечных элементов"_cp,
    "Расчет плоской рамы"_cp,
    {"X", "Y", "поворот"},
    {"UX", "UY", "AZ"},
    {"N", "Q", "", "", "M", ""}};

}  // namespace frame
