#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "solver/echelons.h"
#include "solver/ensemblebits.h"
#include "solver/etape.h"
#include "solver/liensgrille.h"

// How a solve ends.
enum class issue : std::int8_t {
    resolue,   // every cell holds a value: the one solution
    plusieurs, // more than one solution
    aucune,    // no solution
    bloquee,   // the rungs allowed found nothing more (only with a ceiling below trial)
};

class recherchesat;

// A grid solved as a person solves it: the rungs tried easiest first, back to the easiest after
// any progress. The candidates are the values no constraining cell holds, less what steps removed;
// a placed value leaves its neighbours' candidates at once, as the game's own candidates do.
class raisonneur {
  public:
    explicit raisonneur(const liensgrille &links);
    ~raisonneur();

    // Starts from values (index 1..cells, 0 for an empty cell); false when two constraining cells
    // hold the same value.
    bool depart(const std::vector<std::int16_t> &values);

    // The deductions of the easiest rung up to plafond that has some, applied and appended to
    // steps; false when none has any, or when the position turned out to have no solution
    // (contradictoire() then says so). Trial settles the position first: when it has no or
    // several solutions, fin() says so and nothing is applied.
    bool avance(std::vector<etape> &steps, echelon plafond = dernierechelon);

    // Runs the ladder until the grid is full, stuck under plafond or shown to have no or several
    // solutions.
    issue resous(std::vector<etape> &steps, echelon plafond = dernierechelon);

    bool contradictoire() const { return contradiction; }
    issue fin() const;
    echelon plusdur() const { return hardest; }
    int ouvertes() const { return open; }
    const std::vector<std::int16_t> &valeurs() const { return valeur; }
    std::uint8_t candidats(std::int16_t cell) const { return domaine[static_cast<std::size_t>(cell)]; }

  private:
    const liensgrille &liens;
    std::vector<std::uint8_t> domaine;
    std::vector<std::int16_t> valeur;
    int open = 0;
    bool contradiction = false;
    int solutions = -1; // found by trial: -1 not yet, else 0, 1, or 2 for two or more
    std::vector<std::int16_t> solution; // one solution, once trial has looked for one
    // Trial's learning search, kept from one trial to the next: what it learnt of the position
    // holds for every later one, which has the same solutions.
    std::unique_ptr<recherchesat> apprentie;
    echelon hardest = echelon::aucun;

    // A chain's links, and the changes a supposition made, kept between suppositions.
    struct maillon {
        std::int16_t cell;
        std::int16_t value;
        int profondeur;
        int parent; // the link that forced this one, -1 for the supposition
    };
    struct trace {
        std::int16_t cell;
        std::uint8_t domaine;
        std::int16_t valeur;
    };
    // What each rung has still to look at: a rung that found nothing in a cell or hexagon finds
    // nothing there until its cells change (candidates only shrink). And when each hexagon's
    // cells last changed.
    ensemblebits asingles;       // by cell
    ensemblebits asousensembles; // by group
    ensemblebits arecouvrements; // by complete hexagon
    ensemblebits acaches;        // by complete hexagon
    std::uint32_t horloge = 1;
    std::vector<std::uint32_t> marquegroupe;
    void touche(std::size_t cell);

    std::vector<maillon> file;
    std::vector<trace> pile;
    // A supposition that led to no contradiction within a bound leads to none within that bound
    // until the cells it read change: those are all in the groups of the cells it changed. By
    // supposition (6 * cell + value - 1): when and within which bound it last led nowhere, and
    // those groups.
    struct vaine {
        std::uint32_t quand = 0;
        int borne = -1;
        std::vector<std::int16_t> groupes;
    };
    std::vector<vaine> vaines;
    std::vector<std::uint32_t> groupevu; // a mark per group, to list each group once
    std::uint32_t marquevue = 0;
    bool toujoursvaine(const vaine &s, int borne) const;
    void notevaine(vaine &s, int borne);

    // Applying a deduction; each answers whether it changed anything and notes a contradiction.
    bool pose(std::int16_t cell, std::int16_t v);
    bool retire(std::int16_t cell, std::uint8_t mask);
    bool applique(etape &e, std::vector<etape> &steps);

    // Each rung's scan of the position: the deductions it finds, not yet applied. Singles and
    // hidden singles give all they find; the harder rungs the first (the shortest chain).
    void singles(std::vector<etape> &found);
    void caches(std::vector<etape> &found);
    void sousensembles(std::vector<etape> &found);
    void recouvrements(std::vector<etape> &found);
    void chaines(std::vector<etape> &found);
    void essai(std::vector<etape> &found);
    void scanne(echelon rung, std::vector<etape> &found);

    // The supposition that cell holds v, followed by singles and hidden singles for at most
    // profondeur rounds: the number of rounds to a contradiction (the chain in e), or -1.
    int suppose(std::int16_t cell, std::int16_t v, int profondeur, etape &e);
};
