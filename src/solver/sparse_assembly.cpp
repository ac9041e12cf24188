#include "solver/sparse_assembly.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <functional>
#include <span>
#include <thread>

#include "solver/bar_element.h"
#include "solver/element_loop.h"
#include "solver/panel_stiffness.h"
#include "solver/sparse_index.h"
#include "solver/supports.h"

namespace solver {
namespace {

using Index = std::int64_t;

// For every node the nodes it shares an element with, itself included, ascending.
struct NodeGraph {
  std::vector<Index> start;
  std::vector<int> node;

  std::span<const int> Neighbours(int k) const {
    return std::span<const int>(node).subspan(At(start[At(k - 1)]), At(start[At(k)] - start[At(k - 1)]));
  }
  // Where node m stands among the neighbours of node k.
  Index Position(int k, int m) const {
    const std::span<const int> list = Neighbours(k);
    return std::lower_bound(list.begin(), list.end(), m) - list.begin();
  }
};

template <class Visit>
void ForEachElementNodes(const frame::FrameModel& model, Visit&& visit) {
  const BarElement& element = BarElementOf(model.variant());
  for (int p = 1; p <= model.nb; ++p) {
    const std::array<int, 2> nodes = element.nodes(model.bar(p));
    visit(std::span<const int>(nodes));
  }
  for (int p = 1; p <= model.np; ++p) {
    const std::array<int, 4> nodes = PanelNodes(model.panel(p));
    visit(std::span<const int>(nodes));
  }
}

NodeGraph BuildGraph(const frame::FrameModel& model) {
  const int nn = model.nn;
  NodeGraph g;
  g.start.assign(At(nn) + 1, 0);
  for (int k = 1; k <= nn; ++k) g.start[At(k)] = 1;
  ForEachElementNodes(model, [&](std::span<const int> nodes) {
    for (const int a : nodes) g.start[At(a)] += static_cast<Index>(nodes.size());
  });
  for (int k = 1; k <= nn; ++k) g.start[At(k)] += g.start[At(k - 1)];
  g.node.resize(At(g.start[At(nn)]));
  std::vector<Index> fill(g.start.begin(), g.start.end() - 1);
  for (int k = 1; k <= nn; ++k) g.node[At(fill[At(k - 1)]++)] = k;
  ForEachElementNodes(model, [&](std::span<const int> nodes) {
    for (const int a : nodes)
      for (const int b : nodes) g.node[At(fill[At(a - 1)]++)] = b;
  });
  // Sorted and without repeats, packed in place.
  Index out = 0;
  for (int k = 1; k <= nn; ++k) {
    const auto first = g.node.begin() + g.start[At(k - 1)], last = g.node.begin() + g.start[At(k)];
    std::sort(first, last);
    const auto end = std::unique(first, last);
    g.start[At(k - 1)] = out;
    out = std::copy(first, end, g.node.begin() + out) - g.node.begin();
  }
  g.start[At(nn)] = out;
  g.node.resize(At(out));
  g.node.shrink_to_fit();
  return g;
}

// Free columns of the equations, and the supported equations.
void NumberEquations(const frame::FrameModel& model, SparseSystem& s) {
  std::vector<bool> supported(At(s.equations), false);
  for (int k = 1; k <= model.ns; ++k) {
    const int e = model.support(k).equation;
    if (SupportIsValid(e, s.equations)) supported[At(e - 1)] = true;
  }
  s.freeColumn.assign(At(s.equations), -1);
  for (int e = 1; e <= s.equations; ++e) {
    if (supported[At(e - 1)]) {
      s.supportedEquation.push_back(e);
      continue;
    }
    s.freeColumn[At(e - 1)] = static_cast<Index>(s.freeEquation.size());
    s.freeEquation.push_back(e);
  }
  s.free.size = static_cast<Index>(s.freeEquation.size());
}

class Layout {
 public:
  Layout(const frame::FrameModel& model, const NodeGraph& graph, SparseSystem& s)
      : dof_(model.dof()), graph_(graph), s_(s), freeBefore_(At(model.nn) + 1, 0) {
    for (int k = 1; k <= model.nn; ++k) {
      int count = 0;
      for (int d = 1; d <= dof_; ++d) count += IsFree(frame::EquationNumber(dof_, k, d));
      freeBefore_[At(k)] = freeBefore_[At(k - 1)] + count;
    }
    LayColumns(model.nn);
    LayRows();
  }

  // Where K(ea, eb), ea <= eb both free, of the nodes a <= b lies in the free matrix; slot is
  // the place of a among b's neighbours.
  Index FreeEntry(int a, Index slot, int ea, int eb) const {
    return s_.free.columnStart[At(Column(eb))] + lowerOffset_[At(graph_.start[At(NodeOf(eb) - 1)] + slot)] +
           (Column(ea) - freeBefore_[At(a - 1)]);
  }
  // Where K(e, eb) lies in the row of supported equation e, the node of eb being the slot-th
  // neighbour of e's node.
  Index RowEntry(int e, Index slot, int eb) const {
    return s_.rowStart[At(rowOf_[At(e - 1)])] + slot * dof_ + frame::DirectionOfEquation(dof_, eb) - 1;
  }

 private:
  bool IsFree(int e) const { return s_.freeColumn[At(e - 1)] >= 0; }
  Index Column(int e) const { return s_.freeColumn[At(e - 1)]; }
  int NodeOf(int e) const { return frame::NodeOfEquation(dof_, e); }

  // Column c of node k holds the free equations of k's neighbours up to k, up to c itself.
  void LayColumns(int nn) {
    lowerOffset_.assign(graph_.node.size(), 0);
    s_.free.columnStart.assign(At(s_.free.size) + 1, 0);
    for (int k = 1; k <= nn; ++k) {
      Index below = 0;
      for (std::size_t j = 0; j < graph_.Neighbours(k).size(); ++j) {
        const int m = graph_.Neighbours(k)[j];
        if (m > k) break;
        lowerOffset_[At(graph_.start[At(k - 1)]) + j] = below;
        if (m < k) below += freeBefore_[At(m)] - freeBefore_[At(m - 1)];
      }
      for (int d = 1; d <= dof_; ++d) {
        const int e = frame::EquationNumber(dof_, k, d);
        if (!IsFree(e)) continue;
        const Index c = Column(e);
        s_.free.columnStart[At(c + 1)] = below + (c - freeBefore_[At(k - 1)]) + 1;
      }
    }
    for (Index c = 0; c < s_.free.size; ++c) s_.free.columnStart[At(c + 1)] += s_.free.columnStart[At(c)];
    const auto entries = At(s_.free.columnStart.back());
    s_.free.row.resize(entries);
    s_.free.value.assign(entries, 0);
    for (int k = 1; k <= nn; ++k)
      for (int d = 1; d <= dof_; ++d) {
        const int e = frame::EquationNumber(dof_, k, d);
        if (!IsFree(e)) continue;
        Index at = s_.free.columnStart[At(Column(e))];
        for (const int m : graph_.Neighbours(k)) {
          if (m > k) break;
          for (int d2 = 1; d2 <= dof_ && (m < k || d2 <= d); ++d2) {
            const int e2 = frame::EquationNumber(dof_, m, d2);
            if (IsFree(e2)) s_.free.row[At(at++)] = Column(e2);
          }
        }
      }
  }

  // The row of a supported equation covers every equation of its node's neighbours.
  void LayRows() {
    rowOf_.assign(At(s_.equations), -1);
    for (std::size_t r = 0; r < s_.supportedEquation.size(); ++r) {
      const int e = s_.supportedEquation[r];
      rowOf_[At(e - 1)] = static_cast<Index>(r);
      const std::span<const int> near = graph_.Neighbours(NodeOf(e));
      s_.rowStart.push_back(s_.rowStart.back() + static_cast<Index>(near.size()) * dof_);
      for (const int m : near)
        for (int d = 1; d <= dof_; ++d) s_.rowColumn.push_back(frame::EquationNumber(dof_, m, d) - 1);
    }
    s_.rowValue.assign(s_.rowColumn.size(), 0);
  }

  int dof_;
  const NodeGraph& graph_;
  SparseSystem& s_;
  std::vector<Index> freeBefore_;   // by node number: free equations of the nodes before it
  std::vector<Index> lowerOffset_;  // by neighbour entry: where its block starts in the column
  std::vector<Index> rowOf_;        // by equation number - 1: the supported row, or -1
};

// The elements' matrices into the entries of the nodes first .. last - 1: the free columns of
// those nodes and the rows of their supported equations. Each entry sums its elements in their
// order whichever nodes a thread takes, so the matrix is the same bit for bit for any number of
// threads; an element shared with other nodes' threads is computed by each of them.
// forEachWanted(wanted, visit) visits the elements that wanted(nodes) takes.
template <class ForEachWanted>
void Scatter(const frame::FrameModel& model, const NodeGraph& graph, const Layout& layout, int first, int last,
             SparseSystem& s, ForEachWanted&& forEachWanted, const std::function<void()>& elementDone) {
  const int dof = model.dof();
  const auto own = [&](int node) { return node >= first && node < last; };
  const auto wanted = [&](std::span<const int> nodes) { return std::any_of(nodes.begin(), nodes.end(), own); };
  forEachWanted(wanted, [&](std::span<const int> nodes, const ElementMatrix& m) {
    for (std::size_t i = 0; i < nodes.size(); ++i)
      for (std::size_t j = 0; j < nodes.size(); ++j) {
        const int a = nodes[i], b = nodes[j];
        if (!own(a) && !own(b)) continue;
        const Index slotInB = graph.Position(b, a), slotInA = graph.Position(a, b);
        for (int da = 1; da <= dof; ++da) {
          const int ea = frame::EquationNumber(dof, a, da);
          const bool rowFree = s.freeColumn[At(ea - 1)] >= 0;
          // A free entry lies in the column of b, a supported row is a's.
          if (!own(rowFree ? b : a)) continue;
          const auto& mRow = m[i * At(dof) + At(da - 1)];
          for (int db = 1; db <= dof; ++db) {
            const int eb = frame::EquationNumber(dof, b, db);
            const auto v = static_cast<double>(mRow[j * At(dof) + At(db - 1)]);
            if (!rowFree)
              s.rowValue[At(layout.RowEntry(ea, slotInA, eb))] += v;
            else if (ea <= eb && s.freeColumn[At(eb - 1)] >= 0)
              s.free.value[At(layout.FreeEntry(a, slotInB, ea, eb))] += v;
          }
        }
      }
    if (own(nodes[0])) elementDone();
  });
}

// The equations of the nodes and those of the supports.
void Equations(const frame::FrameModel& model, SparseSystem& s) {
  s.equations = model.nn * model.dof();
  NumberEquations(model, s);
}

}  // namespace

SparseSystem AssembleSparse(const frame::FrameModel& model, StageObserver& stages, int threads) {
  SparseSystem s;
  Equations(model, s);
  const NodeGraph graph = BuildGraph(model);
  const Layout layout(model, graph, s);
  const auto elastic = [&](auto&& wanted, auto&& visit) { ForEachElementWhere(model, wanted, visit); };

  // A thread for fewer nodes than this costs more than it saves.
  constexpr int kLeastNodesPerThread = 256;
  const int parts = std::clamp(std::min(threads, model.nn / kLeastNodesPerThread), 1, kMostAssemblyThreads);
  const Index elements = model.nb + model.np;
  std::atomic<Index> done = 0;
  const auto firstNode = [&](int part) { return 1 + static_cast<int>(static_cast<Index>(model.nn) * part / parts); };
  std::vector<std::jthread> helpers;
  for (int part = 1; part < parts; ++part)
    helpers.emplace_back([&, part] {
      Scatter(model, graph, layout, firstNode(part), firstNode(part + 1), s, elastic, [&] { ++done; });
    });
  // Progress is reported from the calling thread only.
  Scatter(model, graph, layout, firstNode(0), firstNode(1), s, elastic, [&] {
    if (++done % 4096 == 0) stages.Advance(std::min(done.load(), elements), elements);
  });
  helpers.clear();
  stages.Advance(elements, elements);
  return s;
}

SparseSystem AssembleSparseGeometric(const frame::FrameModel& model, std::span<const double> axialForce) {
  SparseSystem s;
  Equations(model, s);
  const NodeGraph graph = BuildGraph(model);
  const Layout layout(model, graph, s);
  // One thread over all nodes takes every bar.
  const auto geometric = [&](auto&&, auto&& visit) { ForEachGeometricElement(model, axialForce, visit); };
  Scatter(model, graph, layout, 1, model.nn + 1, s, geometric, [] {});
  return s;
}

}  // namespace solver
