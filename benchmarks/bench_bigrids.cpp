/*
 * Times three stages on the kept large grids of about 250, 1000 and 3000 cells: the lattice
 * topology of a shape, loading a shape into a display page, and loading a puzzle's seven levels
 * while counting solutions. Grid text is read once, outside the timed loop. Each benchmark reports
 * the cell count and a time per cell.
 */
#include <benchmark/benchmark.h>

#include <optional>
#include <string>

#include "benchmarks/biggrids.h"
#include "foundation/lichati.h"
#include "grid/clagripagebase.h"
#include "lattice/topology.h"
#include "solver/comptesolutions.h"
#include "tools/tikogrid/gridload.h"

// The time per cell across the three sizes shows how each step grows.

namespace {

// Arguments 0 to 2 index bigshapes and bigpuzzles.
void tailles(benchmark::internal::Benchmark *b) { b->DenseRange(0, 2); }

// A name not loaded before: a page given the name of the grid it already holds keeps it.
std::string nouveaunom() {
    // Each call yields a new name, bench1, bench2 and so on, so no page can keep a previous grid.
    static int n = 0;
    return "bench" + std::to_string(++n);
}

void BM_Topology(benchmark::State &state) {
    globinittikotopo();
    lichati lines;
    lisgrille(bigshapes[state.range(0)], lines);
    clagritiko g;
    g.setfromgrivecdef(lines);
    std::int16_t cells = 0;
    for (auto _ : state) {
        // The lists are fresh on every pass, so each run starts from the grid's own cells and
        // hexagons and not from an earlier pass's results.
        lichati c, h, partial, points, neighbours, inner, outline, holes, exterior;
        c.mergekeep(g.lichemcases);
        h.mergekeep(g.lichemhexas);
        topocompletecases(c, h);
        topoajoutcompartiels(h, partial, c);
        topocalculipoint(points, c);
        toponouvoisidouze(neighbours, c, h, partial);
        topocontourtritop(h, inner, outline);
        topocasesautourgri(holes, exterior, c, h);
        // The count after topocompletecases, read outside the loop for the counters.
        cells = c.effectif();
    }
    state.counters["cells"] = cells;
    // The rate with kInvert turns cells times iterations over time into time per cell. For
    // example, 1000 cells at 5 ms per iteration report 5 µs per cell.
    state.counters["per_cell"] = benchmark::Counter(cells, benchmark::Counter::kIsIterationInvariantRate |
                                                               benchmark::Counter::kInvert);
}
BENCHMARK(BM_Topology)->Apply(tailles)->Unit(benchmark::kMillisecond);

void BM_Model(benchmark::State &state) {
    lichati lines;
    lisgrille(bigshapes[state.range(0)], lines);
    std::int16_t cells = 0;
    for (auto _ : state) {
        clagripagebase page;
        // A new page and name every iteration, so each pass does the full first load.
        chargepremieraffichage(page, nouveaunom().c_str(), lines, 0, nullptr);
        cells = page.nbcases;
    }
    state.counters["cells"] = cells;
    state.counters["per_cell"] = benchmark::Counter(cells, benchmark::Counter::kIsIterationInvariantRate |
                                                               benchmark::Counter::kInvert);
}
BENCHMARK(BM_Model)->Apply(tailles)->Unit(benchmark::kMillisecond);

// The seven levels through one page, as "tikogrid check" runs them, with the solution counts.
void BM_Check(benchmark::State &state) {
    lichati lines;
    lisgrille(bigpuzzles[state.range(0)], lines);
    std::int16_t cells = 0;
    for (auto _ : state) {
        clagripagebase page;
        const std::string name = nouveaunom();
        std::optional<liensgrille> links;
        // All seven levels load into the same page under one name.
        for (std::int16_t level = 1; level <= 7; ++level) {
            chargepremieraffichage(page, name.c_str(), lines, level, nullptr);
            // The links are built once per iteration from the page as loaded at level 1, then
            // reused for levels 2 to 7.
            if (!links)
                links.emplace(page);
            benchmark::DoNotOptimize(comptesolutions(*links, page, 2));
        }
        cells = page.nbcases;
    }
    state.counters["cells"] = cells;
    state.counters["per_cell"] = benchmark::Counter(cells, benchmark::Counter::kIsIterationInvariantRate |
                                                               benchmark::Counter::kInvert);
}
BENCHMARK(BM_Check)->Apply(tailles)->Unit(benchmark::kMillisecond);

} // namespace
