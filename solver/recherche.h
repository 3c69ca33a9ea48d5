#pragma once
#include <cstddef>
#include <cstdint>
#include <random>
#include <vector>

#include "solver/liensgrille.h"

// The candidates of every cell of a grid, kept at a fixed point, every change noted so that a
// search goes back by undoing its own changes rather than copying the grid. Singles alone: a cell
// left with one candidate takes it, a value left with one place in a complete hexagon goes there.
// Otherwise the rule of every hexagon of three or more cells as a whole: when some of its cells
// share among them only as many candidates as they are, no other cell of it can take those.
class recherche {
  public:
    explicit recherche(const liensgrille &links, bool singles = false);

    // Starts from values (index 1..cells, 0 for an empty cell); false on a contradiction. Each
    // question below leaves the state changed: start again before the next one.
    bool depart(const std::vector<std::int16_t> &values);

    // Cells holding a value at the start.
    int placees() const;

    // One solution of the start, choices in an order drawn from rng when given (else values in
    // increasing order), within budget choices (0: none): false when there is none or the budget
    // runs out (then *abandon, when given, is true). Parts of the grid that do not touch are
    // searched apart.
    bool premiere(std::vector<std::int16_t> &solution, std::mt19937 *rng = nullptr, long budget = 0,
                  bool *abandon = nullptr);

    // Whether known, a solution of the start, is its only one: open cells are asked one at a time
    // for a solution where they differ from known; a cell where none exists keeps known's value.
    // Within total choices (0: no end): false when they run out before that is settled too (then
    // *abandon, when given, is true).
    bool seule(const std::vector<std::int16_t> &known, long total = 0, bool *abandon = nullptr);

    // Whether known stays the only solution with cell's value taken away, the start being the
    // givens without it and known their only solution with it: true only when no solution
    // differs from known at that cell; false when one does or when budget choices (0: none) run
    // out before that is settled (then *abandon, when given, is true).
    bool seulesans(const std::vector<std::int16_t> &known, std::int16_t cell, long budget,
                   bool *abandon = nullptr);

  private:
    struct trace {
        std::int16_t cell;
        std::uint8_t domaine;
        std::uint8_t valeur;
    };
    struct repere {
        std::size_t traces;
        std::size_t ecarts;
    };

    const liensgrille &liens;
    bool seulementsingles;
    std::vector<std::uint8_t> domaine; // candidates; the value alone once placed
    std::vector<std::uint8_t> valeur;  // 0 while the cell is open
    std::vector<int> poids;            // failures met at each cell: the search turns to where it fails
    std::vector<trace> pile;
    std::vector<std::pair<std::int16_t, std::uint8_t>> attente; // restrictions still to apply
    std::vector<std::int16_t> groupesarevoir; // hexagons whose cells changed since last looked at
    std::vector<bool> arevoir;
    const std::vector<std::int16_t> *connu = nullptr; // the solution other ones must differ from
    std::vector<std::int16_t> ecarts; // open cells that lost known's value, in the order they lost it
    std::mt19937 *hasard = nullptr;
    bool borne = false; // the search stops after reste more choices
    long reste = 0;
    int trouvees = 0;
    std::vector<std::uint8_t> trouvee;
    // The open cells whose choice score can be below a fresh cell's (fewer than six candidates, or
    // failures met there), so that a choice looks at them alone; entries that went placed or
    // fresh again are dropped when met. Rank of each cell in the part being searched, -1 outside.
    std::vector<std::int16_t> touchees;
    std::vector<std::uint8_t> danstouchees;
    std::vector<int> rang;
    void touche(std::size_t cell);
    bool fraiche(std::size_t cell) const { return domaine[cell] == 63 && poids[cell] == 1; }
    std::int16_t choisit(const std::vector<std::int16_t> &part);

    repere marque() const { return {pile.size(), ecarts.size()}; }
    void revient(repere r);
    bool restreint(std::int16_t cell, std::uint8_t mask);
    bool applique(std::int16_t cell, std::uint8_t mask);
    bool echec(std::size_t cell);
    bool hall(const std::vector<std::int16_t> &groupe);
    void suit(const std::vector<std::int16_t> &known);
    bool epuise() const { return borne && reste < 0; }
    std::vector<std::vector<std::int16_t>> composantes() const;
    void explore(const std::vector<std::int16_t> &part);
    bool autre();
};
