#include "solver/node_ordering.h"

#include <metis.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <new>
#include <optional>
#include <stdexcept>
#include <string>

#include "frame/model/frame_model.h"
#include "platform/forked_work.h"
#include "solver/sparse_index.h"

namespace solver {
namespace {

// Seeds 0 and 1 give the same ordering.
constexpr int kFirstSeed = 1;

// The node graph in the partitioner's form: each node's neighbours, itself left out.
struct NodeGraph {
  std::vector<idx_t> start{0}, neighbour, weight;
};

NodeGraph BuildNodeGraph(const SymmetricMatrix& a, std::span<const std::int64_t> groupStart) {
  const std::size_t groups = groupStart.size() - 1;
  std::vector<std::int64_t> groupOf(At(a.size));
  for (std::size_t g = 0; g < groups; ++g)
    std::fill(groupOf.begin() + groupStart[g], groupOf.begin() + groupStart[g + 1], static_cast<std::int64_t>(g));
  // The upper triangle's pairs, each node's earlier neighbours once.
  std::vector<std::int64_t> seen(groups, -1), upperStart(groups + 1, 0);
  std::vector<idx_t> upper;
  for (std::size_t g = 0; g < groups; ++g) {
    seen[g] = static_cast<std::int64_t>(g);
    for (std::int64_t c = groupStart[g]; c < groupStart[g + 1]; ++c)
      for (auto k = At(a.columnStart[At(c)]); k < At(a.columnStart[At(c + 1)]); ++k) {
        const auto h = At(groupOf[At(a.row[k])]);
        if (seen[h] == static_cast<std::int64_t>(g)) continue;
        seen[h] = static_cast<std::int64_t>(g);
        upper.push_back(static_cast<idx_t>(h));
      }
    upperStart[g + 1] = static_cast<std::int64_t>(upper.size());
  }
  NodeGraph graph;
  graph.start.assign(groups + 1, 0);
  graph.weight.resize(groups);
  for (std::size_t g = 0; g < groups; ++g) {
    graph.weight[g] = static_cast<idx_t>(groupStart[g + 1] - groupStart[g]);
    for (auto k = At(upperStart[g]); k < At(upperStart[g + 1]); ++k) {
      ++graph.start[g + 1];
      ++graph.start[At(upper[k]) + 1];
    }
  }
  for (std::size_t g = 0; g < groups; ++g) graph.start[g + 1] += graph.start[g];
  graph.neighbour.resize(At(graph.start[groups]));
  std::vector<idx_t> fill(graph.start.begin(), graph.start.end() - 1);
  for (std::size_t g = 0; g < groups; ++g)
    for (auto k = At(upperStart[g]); k < At(upperStart[g + 1]); ++k) {
      const auto h = At(upper[k]);
      graph.neighbour[At(fill[g]++)] = static_cast<idx_t>(h);
      graph.neighbour[At(fill[h]++)] = static_cast<idx_t>(g);
    }
  return graph;
}

// The nodes by position in the factor under nested dissection with the seed.
std::vector<idx_t> Dissect(const NodeGraph& graph, int seed) {
  auto nodes = static_cast<idx_t>(graph.weight.size());
  // The partitioner takes its arrays as writable.
  NodeGraph copy = graph;
  std::vector<idx_t> order(graph.weight.size()), position(graph.weight.size());
  idx_t options[METIS_NOPTIONS];
  METIS_SetDefaultOptions(options);
  options[METIS_OPTION_SEED] = seed;
  const int status = METIS_NodeND(&nodes, copy.start.data(), copy.neighbour.data(), copy.weight.data(), options,
                                  order.data(), position.data());
  if (status == METIS_ERROR_MEMORY) throw std::bad_alloc();
  if (status != METIS_OK) throw std::runtime_error("ошибка METIS " + std::to_string(status));
  return order;
}

// The factorization's operations when the nodes are eliminated in this order, each node's
// equations one after another: a node's columns in the factor hold its own later equations and
// every equation of the nodes in its column of the node factor, so the node graph's elimination
// tree and the rows of its factor give each column's length. The sum of the squares of the
// column lengths is what the symbolic analysis counts too.
double Operations(const NodeGraph& graph, const std::vector<idx_t>& order) {
  const std::size_t n = order.size();
  std::vector<idx_t> position(n);
  for (std::size_t p = 0; p < n; ++p) position[At(order[p])] = static_cast<idx_t>(p);
  // The elimination tree by positions, with path compression through `ancestor`.
  std::vector<idx_t> parent(n, -1), ancestor(n, -1);
  for (std::size_t p = 0; p < n; ++p) {
    const auto node = At(order[p]);
    for (auto k = At(graph.start[node]); k < At(graph.start[node + 1]); ++k) {
      for (idx_t q = position[At(graph.neighbour[k])]; q >= 0 && At(q) < p;) {
        const idx_t next = ancestor[At(q)];
        ancestor[At(q)] = static_cast<idx_t>(p);
        if (next < 0) parent[At(q)] = static_cast<idx_t>(p);
        q = next;
      }
    }
  }
  // Row p of the node factor: the tree paths up from p's earlier neighbours, each column met
  // gaining p's equations.
  std::vector<double> below(n, 0);
  std::vector<idx_t> mark(n, -1);
  for (std::size_t p = 0; p < n; ++p) {
    const auto node = At(order[p]);
    mark[p] = static_cast<idx_t>(p);
    for (auto k = At(graph.start[node]); k < At(graph.start[node + 1]); ++k)
      for (idx_t q = position[At(graph.neighbour[k])]; At(q) < p && mark[At(q)] != static_cast<idx_t>(p);
           q = parent[At(q)]) {
        mark[At(q)] = static_cast<idx_t>(p);
        below[At(q)] += graph.weight[node];
      }
  }
  double operations = 0;
  for (std::size_t p = 0; p < n; ++p) {
    const double w = graph.weight[At(order[p])];
    // Columns of lengths below + 1 .. below + w, the diagonal counted.
    for (double i = 1; i <= w; ++i) operations += (below[p] + i) * (below[p] + i);
  }
  return operations;
}

}  // namespace

NodeOrdering OrderByNodes(const SymmetricMatrix& a, std::span<const std::int64_t> groupStart, int threads) {
  const NodeGraph graph = BuildNodeGraph(a, groupStart);
  const std::size_t nodes = graph.weight.size();
  // The partitioner draws from the C library's one random sequence, which threads would share:
  // the other seeds run in child processes, each as if alone, so that every seed gives the same
  // ordering however many run at once. A child that fails has its seed tried here.
  std::vector<std::unique_ptr<platform::ForkedWork>> apart;
  for (int seed = kFirstSeed + 1; seed < kFirstSeed + std::min(threads, kOrderingSeeds); ++seed)
    apart.push_back(std::make_unique<platform::ForkedWork>([&graph, seed] {
      const std::vector<idx_t> order = Dissect(graph, seed);
      return std::string(reinterpret_cast<const char*>(order.data()), order.size() * sizeof(idx_t));
    }));
  std::vector<idx_t> best;
  double fewest = 0;
  for (int seed = kFirstSeed; seed < kFirstSeed + kOrderingSeeds; ++seed) {
    std::vector<idx_t> order;
    if (const auto child = At(seed - kFirstSeed); child >= 1 && child <= apart.size()) {
      const std::optional<std::string> bytes = apart[child - 1]->Result();
      if (bytes && bytes->size() == nodes * sizeof(idx_t)) {
        order.resize(nodes);
        std::memcpy(order.data(), bytes->data(), bytes->size());
      }
    }
    if (order.empty()) order = Dissect(graph, seed);
    // Of equal counts the lowest seed's.
    const double operations = Operations(graph, order);
    if (best.empty() || operations < fewest) {
      best = std::move(order);
      fewest = operations;
    }
  }
  NodeOrdering result;
  result.operations = fewest;
  result.permutation.reserve(At(a.size));
  for (const idx_t g : best)
    for (std::int64_t c = groupStart[At(g)]; c < groupStart[At(g) + 1]; ++c) result.permutation.push_back(c);
  return result;
}

std::vector<std::int64_t> NodeGroups(std::span<const int> freeEquation, int dofPerNode) {
  std::vector<std::int64_t> start{0};
  for (std::size_t f = 1; f < freeEquation.size(); ++f)
    if (frame::NodeOfEquation(dofPerNode, freeEquation[f]) != frame::NodeOfEquation(dofPerNode, freeEquation[f - 1]))
      start.push_back(static_cast<std::int64_t>(f));
  if (!freeEquation.empty()) start.push_back(static_cast<std::int64_t>(freeEquation.size()));
  return start;
}

}  // namespace solver
