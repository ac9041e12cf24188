/*
 * Carries a model's numbers to or from text, with the direction set by the Io type. Model runs
 * Counts, then one block for each load case, then Materials, and the later loops are bounded by
 * what Counts has just read. An item line goes through BeginLine, Item, its fields and EndLine;
 * the fields are passed by reference, so one call prints when writing and stores when reading.
 * Nodes, bars and supports belong to the model yet are repeated in the block of each load case, so
 * after reading, the last block's values remain.
 */
#pragma once
// The model file's lines after the title, described once for both directions: Io is LineWriter
// or LineReader, so the writer and the reader agree field by field. Int and GluedReal follow
// the field before directly, Real comes after one blank; the ranges are what the tables hold.

#include <cstdint>

#include "base/code_page.h"
#include "frame/frame_model.h"

namespace frame::layout {

inline constexpr long long kAnySigned16 = INT16_MIN;

template <class Io>
void Counts(Io& io, FrameModel& m) {
  const Variant& v = m.variant();
  io.Header(" Узлов Элементов Опор Р.сл.  Материалов"_cp);
  io.BeginLine("строка количеств", 0);
  io.Int(m.nn, 6, 0, v.maxNodes, "число узлов NN");
  io.Int(m.nb, 6, 0, v.maxBars, "число элементов NB");
  // The plane frame's line has five numbers, the space frame's six. The reader takes them by order
  // and not by column, so a field added for one direction alone would shift all that follow.
  if (!v.IsPlane()) io.Int(m.np, 6, 0, v.maxPanels, "число панелей NP");
  io.Int(m.ns, 6, 0, v.maxSupports, "число опор NS");
  io.Int(m.nlc, 6, kAnySigned16, v.maxLoadCases, "число нагружений NLC");
  io.Int(m.nm, 6, 0, v.maxMaterials, "число материалов NM");
  io.EndLine();
  // The coordinates, bars and supports stand inside the case blocks, so a count of 0 or -5 must
  // still give one block. When writing, the line already holds the old count, and reading it back
  // makes it 1 again.
  if (m.nlc < 1) m.nlc = 1;
}

// Bar and panel node numbers: one byte in the space frame, a signed number marking a hinge in
// the plane frame.
inline long long MinNodeNumber(const Variant& v) { return v.IsPlane() ? -v.maxNodeNumber : 0; }
inline long long MinSupportEquation(const Variant& v) { return v.IsPlane() ? 0 : kAnySigned16; }

// Comes last in the block of either frame. The equation is stored in the model, the displacement
// and reaction in the load case, whose two tables must already have ns elements.
template <class Io>
void Supports(Io& io, FrameModel& m, LoadCase& lc) {
  const Variant& v = m.variant();
  io.Header(" Опора  Узел  Направление  Смещение  Реакция "_cp);
  for (int s = 1; s <= m.ns; ++s) {
    const auto i = static_cast<std::size_t>(s - 1);
    io.BeginLine("опора", s);
    io.Item(s, 6);
    // The header names a node and a direction, but the model holds the two as one equation number.
    io.Equation(m.support(s).equation, v.dofPerNode, MinSupportEquation(v), v.maxSupportEquation);
    io.Real(lc.supportDisplacement[i], 11, 2, "смещение");
    io.Real(lc.reaction[i], 12, 2, "реакция");
    io.EndLine();
  }
}

// The node's two lines hold 10 and 7 numbers, the bar's 9 and 7, a panel's 7 and a support's 5,
// under six headers. kSpaceFrame.file states the same figures, so a field added here must be
// counted there too.
template <class Io>
void SpaceFrameCase(Io& io, FrameModel& m, int c) {
  const Variant& v = m.variant();
  LoadCase& lc = m.loadCase(c);
  io.Header(" Узел      X      Y      Z      PX    PY    PZ     MX      MY      MZ"_cp);
  for (int k = 1; k <= m.nn; ++k) {
    Node& n = m.node(k);
    // p[0] to p[5] are the node's loads in the order of its directions, which requires the six
    // equations of a node to lie side by side in memory.
    float* p = &m.load(c, EquationNumber(6, k, 1));
    io.BeginLine("узел", k);
    // The reader discards this number without comparing it with k: an item is known by its place
    // in the file.
    io.Item(k, 5);
    // The width of 7 includes the gap after the item number. A value such as 12345.6 fills it, and
    // LineWriter::Field then puts one blank in front so that the two numbers stay apart.
    io.GluedReal(n.x, 7, 1, "X");
    io.Real(n.y, 6, 1, "Y");
    io.Real(n.z, 6, 1, "Z");
    io.Real(p[0], 6, 1, "PX");
    io.Real(p[1], 6, 1, "PY");
    io.Real(p[2], 6, 1, "PZ");
    io.Real(p[3], 8, 1, "MX");
    io.Real(p[4], 8, 1, "MY");
    io.Real(p[5], 8, 1, "MZ");
    io.EndLine();
  }
  io.Header(" Узел      UX      UY       UZ       AX       AY       AZ"_cp);
  for (int k = 1; k <= m.nn; ++k) {
    float* u = &m.displacement(c, EquationNumber(6, k, 1));
    io.BeginLine("перемещения узла", k);
    io.Item(k, 5);
    io.Real(u[0], 8, 4, "UX");
    io.Real(u[1], 8, 4, "UY");
    io.Real(u[2], 8, 4, "UZ");
    // The three rotations get five decimals, one more than the displacements.
    io.Real(u[3], 8, 5, "AX");
    io.Real(u[4], 8, 5, "AY");
    io.Real(u[5], 8, 5, "AZ");
    io.EndLine();
  }
  io.Header(" Элемент     Узлы   Угол      F         JY        JZ        JK   Материал"_cp);
  for (int e = 1; e <= m.nb; ++e) {
    Bar& b = m.bar(e);
    io.BeginLine("элемент", e);
    io.Item(e, 6);
    io.Int(b.start, 6, MinNodeNumber(v), v.maxNodeNumber, "начальный узел");
    io.Int(b.end, 6, MinNodeNumber(v), v.maxNodeNumber, "конечный узел");
    io.Real(b.angle, 6, 2, "угол");
    io.Real(b.f, 9, 2, "F");
    io.Real(b.jy, 9, 2, "JY");
    io.Real(b.jz, 9, 2, "JZ");
    io.Real(b.jk, 9, 2, "JK");
    io.Int(b.material, 6, 0, v.maxMaterials, "материал");
    io.EndLine();
  }
  io.Header(" Элемент      N          QY         QZ         MY          MZ        MK"_cp);
  for (int e = 1; e <= m.nb; ++e) {
    BarResult& r = lc.barResults[static_cast<std::size_t>(e - 1)];
    io.BeginLine("усилия элемента", e);
    io.Item(e, 6);
    io.Real(r.n, 10, 2, "N");
    io.Real(r.qy, 10, 2, "QY");
    io.Real(r.qz, 10, 2, "QZ");
    io.Real(r.my, 10, 2, "MY");
    io.Real(r.mz, 10, 2, "MZ");
    io.Real(r.mk, 10, 2, "MK");
    io.EndLine();
  }
  io.Header(" Панель     Узлы           Толщина  Материал"_cp);
  for (int p = 1; p <= m.np; ++p) {
    Panel& panel = m.panel(p);
    io.BeginLine("панель", p);
    io.Item(p, 6);
    // The node must be a reference, or the numbers read would be lost. Each is cast to one byte
    // after the range test, so maxNodeNumber must not exceed 255 here.
    for (std::uint8_t& node : panel.nodes) io.Int(node, 6, 0, v.maxNodeNumber, "узел");
    io.Real(panel.thickness, 6, 2, "толщина");
    io.Int(panel.material, 6, 0, v.maxMaterials, "материал");
    io.EndLine();
  }
  Supports(io, m, lc);
}

// Puts on one line what the space frame spreads over two: coordinates, loads and displacements for
// a node, section and forces for a bar. Either line has 9 numbers, as kPlaneFrame.file states.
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
    io.Real(n.y, 6, 1, "Y");
    io.Real(p[0], 8, 1, "PX");
    io.Real(p[1], 8, 1, "PY");
    io.Real(p[2], 8, 1, "MZ");
    io.Real(u[0], 8, 4, "UX");
    io.Real(u[1], 8, 4, "UY");
    io.Real(u[2], 8, 5, "AZ");
    io.EndLine();
  }
  io.Header(" Элемент     Узлы        F          J         N         Q         M   Материал"_cp);
  for (int e = 1; e <= m.nb; ++e) {
    Bar& b = m.bar(e);
    BarResult& r = lc.barResults[static_cast<std::size_t>(e - 1)];
    io.BeginLine("элемент", e);
    io.Item(e, 6);
    io.Int(b.start, 6, MinNodeNumber(v), v.maxNodeNumber, "начальный узел");
    io.Int(b.end, 6, MinNodeNumber(v), v.maxNodeNumber, "конечный узел");
    io.Real(b.f, 9, 2, "F");
    // J is held in jz, and below Q in qy and M in mz; the plane frame's file does not touch the
    // other section values and forces.
    io.Real(b.jz, 9, 2, "J");
    io.Real(r.n, 10, 2, "N");
    io.Real(r.qy, 10, 2, "Q");
    io.Real(r.mz, 10, 2, "M");
    io.Int(b.material, 6, 0, v.maxMaterials, "материал");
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

// Everything after the title line.
template <class Io>
void Model(Io& io, FrameModel& m) {
  // Must come first: it sets the counts that bound the loops below and makes nlc at least 1.
  Counts(io, m);
  for (int c = 1; c <= m.nlc; ++c) {
    if (m.variant().IsPlane())
      PlaneFrameCase(io, m, c);
    else
      SpaceFrameCase(io, m, c);
  }
  Materials(io, m);
}

}  // namespace frame::layout
