/*
 * Supplies the models and texts the model file tests share. Each Tiny model describes the same
 * structure as the golden lines beside it, so a change to one needs the same change in the other.
 * The two larger models have two load cases and values chosen to fill or outgrow their fields.
 * Write and Read pass text through string streams, and FileText turns readable UTF-8 lines into
 * the bytes of a file.
 */
#include "model_fixtures.h"

#include <sstream>

#include "base/code_page.h"

namespace frame::testing {
namespace {

// Distinct values along the vector: base + index + fraction.
void FillVector(std::vector<float>& v, int count, float base, float fraction) {
  // There is no bounds check: the vector must already hold count values.
  for (int i = 0; i < count; ++i)
    v[static_cast<std::size_t>(i)] = base + static_cast<float>(i) + fraction;
}

}  // namespace

const std::vector<std::string> kSpaceGolden = {
    "Тест",
    " Узлов Элементов Опор Р.сл.  Материалов",
    "     2     1     1     1     1     1",
    " Узел      X      Y      Z      PX    PY    PZ     MX      MY      MZ",
    "    1    0.0    0.0    0.0    0.0    0.0    0.0      0.0      0.0      0.0",
    "    2   12.3   -3.5  100.0    1.5   -2.0    0.0      0.0      0.0     10.0",
    " Узел      UX      UY       UZ       AX       AY       AZ",
    "    1   0.0000   0.0000   0.0000  0.00000  0.00000  0.00000",
    "    2   0.0001  -0.5000   0.0000  0.12345  0.00000  0.00000",
    " Элемент     Узлы   Угол      F         JY        JZ        JK   Материал",
    "     1     1     2  90.00      0.00     12.50   1000.00      3.25     1",
    " Элемент      N          QY         QZ         MY          MZ        MK",
    "     1    -100.50       0.00       0.00       0.00       0.00       0.00",
    " Панель     Узлы           Толщина  Материал",
    "     1     1     2     2     1   0.20     1",
    " Опора  Узел  Направление  Смещение  Реакция ",
    "     1     2     5        0.00      1234.50",
    " Материал  Модуль упругости ",
    "     1    72000.00",
    "===============================================",
};

FrameModel TinySpaceModel() {
  // The case and material counts and the modulus of 72000 are not set here; the golden lines rely
  // on what the constructor gives.
  FrameModel m(kSpaceFrame);
  m.nn = 2, m.nb = 1, m.np = 1, m.ns = 1;
  m.node(2) = {12.34f, -3.5f, 100};
  // Node 2 owns equations 7 to 12, hence 6 + d: d = 6 puts 10 into equation 12, its MZ.
  for (auto [d, p] : {std::pair{1, 1.5f}, {2, -2.0f}, {6, 10.0f}}) m.load(1, 6 + d) = p;
  m.displacement(1, 7) = 0.00012f;
  m.displacement(1, 8) = -0.5f;
  m.displacement(1, 10) = 0.12345f;
  m.bar(1) = Bar{1, 2, 1, 90, 0.004f, 12.5f, 1000, 3.25f};
  m.loadCase(1).barResults[0].n = -100.5f;
  m.panel(1) = Panel{{1, 2, 2, 1}, 1, 0.2f};
  // 6 * (2 - 1) + 5, written as node 2, direction 5.
  m.support(1).equation = 11;
  // The vectors of a load case count from 0, while node, bar and support count from 1: reaction[0]
  // belongs to support 1.
  m.loadCase(1).reaction[0] = 1234.5f;
  return m;
}

const std::vector<std::string> kPlaneGolden = {
    "Plane",
    " Узлов Элементов Опор Р.сл.  Материалов",
    "     2     1     1     1     1",
    " Узел      X      Y       PX       PY       MZ       UX       UY       AZ",
    "    1    0.0    0.0      0.0      0.0      0.0   0.0000   0.0000  0.00000",
    "    2 -1000.0  250.0      5.0     -7.5      0.0   0.0123  -0.2500  0.00100",
    " Элемент     Узлы        F          J         N         Q         M   Материал",
    "     1    -1     2     20.00   1500.75       3.50      -0.20    7000.00     1",
    " Опора  Узел  Направление  Смещение  Реакция ",
    "     1     1     3        0.50       -99.99",
    " Материал  Модуль упругости ",
    "     1    21000.00",
    "===============================================",
};

FrameModel TinyPlaneModel() {
  FrameModel m(kPlaneFrame);
  m.nn = 2, m.nb = 1, m.ns = 1;
  m.node(2) = {-1000, 250, 0};
  // With three equations to a node, node 2 has 4 to 6.
  m.load(1, 4) = 5;
  m.load(1, 5) = -7.5f;
  m.displacement(1, 4) = 0.0123f;
  m.displacement(1, 5) = -0.25f;
  m.displacement(1, 6) = 0.001f;
  // The plane layout writes a single J, taken from the seventh value, the place of JZ in a space
  // bar.
  m.bar(1) = Bar{-1, 2, 1, 0, 20, 0, 1500.75f, 0};
  // N, Q and M of the plane layout are the first, second and fifth values; the others do not reach
  // the file.
  m.loadCase(1).barResults[0] = {3.5f, -0.2f, 0, 0, 7000, 0};
  m.support(1).equation = 3;
  m.loadCase(1).supportDisplacement[0] = 0.5f;
  m.loadCase(1).reaction[0] = -99.99f;
  m.modulus(1) = 21000;
  return m;
}

FrameModel MakeSpaceModel() {
  FrameModel m(kSpaceFrame);
  m.title = "Space";
  m.nn = 5, m.nb = 3, m.np = 1, m.ns = 3, m.nlc = 2, m.nm = 2;
  // -1000.0 and 10000.0 both fill the 7 characters of a coordinate field, so the columns touch
  // unless the writer separates them.
  const Node nodes[] = {{-1000.0f, 0, 0},
                        {10000.0f, 300.5f, -20},
                        {0, 600, 12.5f},
                        {250, 0, -1000.0f},
                        {1.5f, 2.5f, 3.5f}};
  for (int k = 1; k <= m.nn; ++k) m.node(k) = nodes[k - 1];
  m.bar(1) = Bar{1, 2, 1, 0, 10.25f, 200.5f, 300.75f, 400.125f};
  m.bar(2) = Bar{2, 3, 2, 90, 11.5f, 201.5f, 301.5f, 401.5f};
  // Node 255 and material 0 do not exist in this model; a round trip has to keep such numbers as
  // they are.
  m.bar(3) = Bar{3, 255, 0, -45.5f, 0.25f, 0.5f, 0.75f, 1.25f};
  m.panel(1) = Panel{{1, 2, 3, 4}, 2, 0.25f};
  m.support(1).equation = 1;
  m.support(2).equation = 17;
  // The last equation of five nodes: 6 * (5 - 1) + 6 = 30.
  m.support(3).equation = 30;
  for (int c = 1; c <= m.nlc; ++c) {
    LoadCase& lc = m.loadCase(c);
    // Loads start at 100.5 in case 1 and 200.5 in case 2, so mixed up cases show.
    FillVector(lc.load, m.Equations(), 100.0f * c, 0.5f);
    FillVector(lc.displacement, m.Equations(), 0.01f * c, 0.0003f);
    for (int e = 0; e < m.nb; ++e)
      lc.barResults[static_cast<std::size_t>(e)] = {1.25f * c + e, -2.5f * c, 3.75f,
                                                    -4.5f,         5.25f,     -6.75f - e};
    for (int s = 0; s < m.ns; ++s) {
      lc.supportDisplacement[static_cast<std::size_t>(s)] = 0.5f * s + c;
      lc.reaction[static_cast<std::size_t>(s)] = -1234.5f * c + s;
    }
  }
  m.modulus(1) = 21000;
  // A float holds 1e10 exactly, so its text ends in zeros alone.
  m.modulus(2) = 1e10f;
  return m;
}

FrameModel MakePlaneModel() {
  FrameModel m(kPlaneFrame);
  m.title = "Plane";
  m.nn = 4, m.nb = 3, m.ns = 4, m.nlc = 2, m.nm = 1;
  const Node nodes[] = {{0, 0, 0}, {0, 400, 0}, {-1000.0f, 400, 0}, {10000.0f, -0.5f, 0}};
  for (int k = 1; k <= m.nn; ++k) m.node(k) = nodes[k - 1];
  m.bar(1) = Bar{1, 2, 1, 0, 20.5f, 0, 1500.25f, 0};
  m.bar(2) = Bar{-2, 3, 1, 0, 21.5f, 0, 1600.75f, 0};
  m.bar(3) = Bar{3, -32767, 0, 0, 22.5f, 0, 1700.5f, 0};
  // The first three hold node 1 in all its directions. 255 is 3 * (85 - 1) + 3, a node beyond the
  // four here.
  const std::int16_t equations[] = {1, 2, 3, 255};
  for (int s = 1; s <= m.ns; ++s) m.support(s).equation = equations[s - 1];
  for (int c = 1; c <= m.nlc; ++c) {
    LoadCase& lc = m.loadCase(c);
    // Quarters do not fit into the one decimal of a load, so these values come back rounded.
    FillVector(lc.load, m.Equations(), -50.0f * c, 0.25f);
    FillVector(lc.displacement, m.Equations(), 0.001f * c, 0.00002f);
    for (int e = 0; e < m.nb; ++e)
      lc.barResults[static_cast<std::size_t>(e)] = {10.5f * c + e, -20.25f, 0, 0, 30.75f * c, 0};
    for (int s = 0; s < m.ns; ++s) {
      lc.supportDisplacement[static_cast<std::size_t>(s)] = 0.25f * s;
      lc.reaction[static_cast<std::size_t>(s)] = 99.5f * c - s;
    }
  }
  m.modulus(1) = 210000;
  return m;
}

// The model is not const because WriteModel raises case and material counts below one. The title
// is passed on its own; model.title is not used unless the caller gives it.
std::string Write(FrameModel& model, const std::string& title) {
  std::ostringstream out;
  WriteModel(out, model, title);
  return out.str();
}

// The error tests expect the name TEST.MOD in their messages. Without an error argument the
// details go to a local and are dropped.
bool Read(const std::string& text, FrameModel& model, base::FileError* error) {
  std::istringstream in(text);
  base::FileError local;
  return ReadModel(in, model, "TEST.MOD", error ? *error : local);
}

// Every line gets CR LF, the last one too. Text already in code page 866 must not be passed in,
// since it would be converted again.
std::string FileText(const std::vector<std::string>& utf8Lines) {
  std::string text;
  for (const std::string& line : utf8Lines) text += text::Utf8ToCp866(line) + "\r\n";
  return text;
}

}  // namespace frame::testing
