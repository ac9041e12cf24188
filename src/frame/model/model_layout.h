#pragma once
// The model file's lines after the title, described once for both directions: Io is LineWriter
// or LineReader, so the writer and the reader agree field by field. Int and GluedReal follow
// the field before directly, Real comes after one blank; the ranges are what the tables hold.

#include <cstdint>
#include <initializer_list>

#include "base/code_page.h"
#include "frame/model/frame_model.h"

namespace frame::layout {

// What a file may declare: nodes as memory allows, up to kMaxFileNodes, and every other count
// and number as far as 32 bits go. The file's length bounds the counts further.
inline constexpr long long kMaxFileNodes = 10'000'000;
inline constexpr long long kAnyCount = INT32_MAX;
inline constexpr long long kAnySigned = INT32_MIN;  // no lower bound

// The fewest bytes that the lines after the counts can take: every number at least a digit and
// a blank or line end, every header at least its line end.
inline long double LeastBytesAfterCounts(const FrameModel& m) {
  const CaseLayout& f = m.variant().file;
  const long double numbers = static_cast<long double>(f.nodeNumbers) * m.nn + static_cast<long double>(f.barNumbers) * m.nb +
                              static_cast<long double>(f.panelNumbers) * m.np + static_cast<long double>(f.supportNumbers) * m.ns;
  return m.nlc * (f.headers + 2 * numbers) + 1 + 4.0L * m.nm;
}

template <class Io>
void Counts(Io& io, FrameModel& m) {
  const Variant& v = m.variant();
  io.Header(" Узлов Элементов Опор Р.сл.  Материалов"_cp);
  io.BeginLine("строка количеств", 0);
  io.Int(m.nn, 6, 0, kMaxFileNodes, "число узлов NN");
  io.Int(m.nb, 6, 0, kAnyCount, "число элементов NB");
  if (v.hasPanels) io.Int(m.np, 6, 0, kAnyCount, "число панелей NP");
  io.Int(m.ns, 6, 0, kAnyCount, "число опор NS");
  io.Int(m.nlc, 6, kAnySigned, kAnyCount, "число нагружений NLC");
  io.Int(m.nm, 6, 0, kAnyCount, "число материалов NM");
  if (m.nlc < 1) m.nlc = 1;
  io.Declared(m, LeastBytesAfterCounts(m));
  io.EndLine();
}

// Blank-separated reals, in line order.
struct RealField {
  float& value;
  int width, decimals;
  const char* name;
};

template <class Io>
void Reals(Io& io, std::initializer_list<RealField> fields) {
  for (const RealField& f : fields) io.Real(f.value, f.width, f.decimals, f.name);
}

// Bar node numbers; in the plane frame a negative one marks a hinge. A number that is not a
// node of the model is the calculation's to report.
inline long long MinNodeNumber(const Variant& v) { return v.hingedEnds ? -kAnyCount : 0; }
template <class Io>
void BarEnds(Io& io, Bar& b, const Variant& v) {
  io.Int(b.start, 6, MinNodeNumber(v), kAnyCount, "начальный узел");
  io.Int(b.end, 6, MinNodeNumber(v), kAnyCount, "конечный узел");
}

template <class Io>
void Supports(Io& io, FrameModel& m, LoadCase& lc) {
  const Variant& v = m.variant();
  io.Header(" Опора  Узел  Направление  Смещение  Реакция "_cp);
  for (int s = 1; s <= m.ns; ++s) {
    const auto i = static_cast<std::size_t>(s - 1);
    io.BeginLine("опора", s);
    io.Item(s, 6);
    io.Equation(m.support(s).equation, v.dofPerNode);
    Reals(io, {{lc.supportDisplacement[i], 11, 2, "смещение"}, {lc.reaction[i], 12, 2, "реакция"}});
    io.EndLine();
  }
}

template <class Io>
void SpaceFrameCase(Io& io, FrameModel& m, int c) {
  const Variant& v = m.variant();
  LoadCase& lc = m.loadCase(c);
  io.Header(" Узел      X      Y      Z      PX    PY    PZ     MX      MY      MZ"_cp);
  for (int k = 1; k <= m.nn; ++k) {
    Node& n = m.node(k);
    float* p = &m.load(c, EquationNumber(6, k, 1));
    io.BeginLine("узел", k);
    io.Item(k, 5);
    io.GluedReal(n.x, 7, 1, "X");
    Reals(io, {{n.y, 6, 1, "Y"},
               {n.z, 6, 1, "Z"},
               {p[0], 6, 1, "PX"},
               {p[1], 6, 1, "PY"},
               {p[2], 6, 1, "PZ"},
               {p[3], 8, 1, "MX"},
               {p[4], 8, 1, "MY"},
               {p[5], 8, 1, "MZ"}});
    io.EndLine();
  }
  io.Header(" Узел      UX      UY       UZ       AX       AY       AZ"_cp);
  for (int k = 1; k <= m.nn; ++k) {
    float* u = &m.displacement(c, EquationNumber(6, k, 1));
    io.BeginLine("перемещения узла", k);
    io.Item(k, 5);
    Reals(io, {{u[0], 8, 4, "UX"},
               {u[1], 8, 4, "UY"},
               {u[2], 8, 4, "UZ"},
               {u[3], 8, 5, "AX"},
               {u[4], 8, 5, "AY"},
               {u[5], 8, 5, "AZ"}});
    io.EndLine();
  }
  io.Header(" Элемент     Узлы   Угол      F         JY        JZ        JK   Материал"_cp);
  for (int e = 1; e <= m.nb; ++e) {
    Bar& b = m.bar(e);
    io.BeginLine("элемент", e);
    io.Item(e, 6);
    BarEnds(io, b, v);
    Reals(io, {{b.angle, 6, 2, "угол"},
               {b.f, 9, 2, "F"},
               {b.jy, 9, 2, "JY"},
               {b.jz, 9, 2, "JZ"},
               {b.jk, 9, 2, "JK"}});
    io.Int(b.material, 6, 0, kAnyCount, "материал");
    io.EndLine();
  }
  io.Header(" Элемент      N          QY         QZ         MY          MZ        MK"_cp);
  for (int e = 1; e <= m.nb; ++e) {
    BarResult& r = lc.barResults[static_cast<std::size_t>(e - 1)];
    io.BeginLine("усилия элемента", e);
    io.Item(e, 6);
    Reals(io, {{r.n, 10, 2, "N"},
               {r.qy, 10, 2, "QY"},
               {r.qz, 10, 2, "QZ"},
               {r.my, 10, 2, "MY"},
               {r.mz, 10, 2, "MZ"},
               {r.mk, 10, 2, "MK"}});
    io.EndLine();
  }
  io.Header(" Панель     Узлы           Толщина  Материал"_cp);
  for (int p = 1; p <= m.np; ++p) {
    Panel& panel = m.panel(p);
    io.BeginLine("панель", p);
    io.Item(p, 6);
    for (std::int32_t& node : panel.nodes) io.Int(node, 6, 0, kAnyCount, "узел");
    io.Real(panel.thickness, 6, 2, "толщина");
    io.Int(panel.material, 6, 0, kAnyCount, "материал");
    io.EndLine();
  }
  Supports(io, m, lc);
}

template <class Io>
void PlaneFrameCase(Io& io, FrameModel& m, int c) {
  const Variant& v = m.variant();
  LoadCase& lc = m.loadCase(c);
  io.Header(" Узел      X      Y       PX       PY       MZ       UX       UY       AZ"_cp);
  for (int k = 1; k <= m.nn; ++k) {
    Node& n = m.node(k);
    float* p = &m.load(c, EquationNumber(3, k, 1));
    float* u = &m.displacement(c, EquationNumber(3, k, 1));
    io.BeginLine("узел", k);
    io.Item(k, 5);
    io.GluedReal(n.x, 7, 1, "X");
    Reals(io, {{n.y, 6, 1, "Y"},
               {p[0], 8, 1, "PX"},
               {p[1], 8, 1, "PY"},
               {p[2], 8, 1, "MZ"},
               {u[0], 8, 4, "UX"},
               {u[1], 8, 4, "UY"},
               {u[2], 8, 5, "AZ"}});
    io.EndLine();
  }
  io.Header(" Элемент     Узлы        F          J         N         Q         M   Материал"_cp);
  for (int e = 1; e <= m.nb; ++e) {
    Bar& b = m.bar(e);
    BarResult& r = lc.barResults[static_cast<std::size_t>(e - 1)];
    io.BeginLine("элемент", e);
    io.Item(e, 6);
    BarEnds(io, b, v);
    Reals(io, {{b.f, 9, 2, "F"},
               {b.jz, 9, 2, "J"},
               {r.n, 10, 2, "N"},
               {r.qy, 10, 2, "Q"},
               {r.mz, 10, 2, "M"}});
    io.Int(b.material, 6, 0, kAnyCount, "материал");
    io.EndLine();
  }
  Supports(io, m, lc);
}

template <class Io>
void Materials(Io& io, FrameModel& m) {
  io.Header(" Материал  Модуль упругости "_cp);
  for (int i = 1; i <= m.nm; ++i) {
    io.BeginLine("материал", i);
    io.Item(i, 6);
    io.GluedReal(m.modulus(i), 12, 2, "модуль упругости");
    io.EndLine();
  }
  io.Closing("===============================================");
}

inline void Case(const CaseLayout& layout, LineWriter& io, FrameModel& m, int c) { layout.write(io, m, c); }
inline void Case(const CaseLayout& layout, LineReader& io, FrameModel& m, int c) { layout.read(io, m, c); }

// Everything after the title line.
template <class Io>
void Model(Io& io, FrameModel& m) {
  Counts(io, m);
  for (int c = 1; c <= m.nlc; ++c) Case(m.variant().file, io, m, c);
  Materials(io, m);
}

}  // namespace frame::layout
