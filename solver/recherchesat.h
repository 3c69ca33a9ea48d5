#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "solver/liensgrille.h"
#include "solver/tasactivite.h"

// A search that learns from its failures, for questions whose answer does not depend on how it is
// found: whether candidates allow a solution, and one when they do. The grid is read as clauses
// over "cell c holds v": each cell holds one of its candidates, constraining cells do not hold the
// same value, each complete hexagon holds every value. Each failure adds the clause that explains
// it (the first cut of its implication graph), so that a wrong choice made far back is undone at
// once rather than every choice made since being tried again. A choice goes to the open cell with
// the fewest values left when any solution is sought, to the one most met in recent failures when
// a cell is asked about (see caseachoisir); its value is the guide's when there is one, else the
// one it held when the most cells held one at a failure, else the one it held last, else the value
// that the cells of its class around it hold, else its value in the filling of period 3 that
// agrees with the most givens (so that an open shape fills without a failure). The search starts
// again after a Luby sequence of failures, keeping what it learnt.
class recherchesat {
  public:
    enum class verdict : std::int8_t { solution, aucune, inconnu };

    explicit recherchesat(const liensgrille &links);

    // A new question: every cell takes one of its candidates (domaines, index 1..cells, bit v-1
    // for value v). Choices follow guide's values (index 1..cells) where they can, so that a
    // solution near a known one is found near it; guide must outlive the search.
    void depart(const std::vector<std::uint8_t> &domaines, const std::vector<std::int16_t> *guide = nullptr);

    // Candidates that no solution holds, taken from the cells for every later question: what the
    // search learnt stays true.
    void restreint(const std::vector<std::uint8_t> &domaines);

    // A new question on the same candidates: is there a solution where cell holds none of the
    // values of ecartees (cell 0: any solution)? Choices follow guide as in depart.
    void question(std::size_t cell, std::uint8_t ecartees, const std::vector<std::int16_t> *guide = nullptr);

    // From now on, only solutions that differ from this one (index 1..cells) in some cell count:
    // the next question (cell 0) asks for another solution. For a search asked nothing else after.
    void exclut(const std::vector<std::int16_t> &connue);

    // Searches on for at most echecs more failures (0: until settled): a solution (then in
    // solution()), none, or not settled yet (ask again to go on). Deterministic.
    verdict poursuit(long echecs = 0);

    const std::vector<std::int16_t> &solution() const { return trouvee; }

  private:
    using litteral = std::int32_t; // 2 * variable, + 1 for "does not hold"; variable 6 * (cell - 1) + v - 1
    struct veilleur {
        std::int32_t clause;
        litteral garde; // a literal of the clause: when true, the clause is not looked at
    };

    const liensgrille &liens;
    std::size_t cellules = 0;
    const std::vector<std::int16_t> *guide = nullptr;
    // By class: the value (0..5) of the filling of period 3 that agrees with the most givens.
    std::array<std::int32_t, 6> periode{};
    verdict fin = verdict::inconnu;
    bool contradictoire = false;          // the candidates alone have no solution
    std::vector<std::int32_t> hypotheses; // the question's literals, chosen first, one level each
    std::vector<std::int16_t> trouvee;

    // Clause c: its literals from debut[c] in litteraux, the first two watched.
    std::vector<litteral> litteraux;
    std::vector<std::uint32_t> debut;
    std::vector<std::uint32_t> taille;
    std::vector<float> activiteclause;
    std::vector<std::uint8_t> apprise;
    std::vector<std::uint8_t> effacee;
    std::size_t apprises = 0;
    double plafondappris = 0;
    std::vector<std::vector<veilleur>> veille; // by literal: the clauses to look at when it turns false

    std::vector<std::int8_t> valeur; // by variable: 1 true, -1 false, 0 open
    std::vector<std::int32_t> niveau;
    // -1 a choice or a fact of the start, >= 0 a clause, else -2 - the literal that implied it
    std::vector<std::int32_t> raison;
    std::vector<litteral> trace;
    std::vector<std::int32_t> debutsniveaux;
    std::size_t tete = 0;

    // The open cells by their number of values left, each bucket a list through suivante and
    // precedente (-1 at the ends); a cell that holds a value is in none.
    std::vector<std::int8_t> ouvertes;
    std::vector<std::uint8_t> tenue;
    std::vector<std::int8_t> derniere; // by cell: the value it held last, 0 before any
    // By cell: its value in the position where the most cells held one when a failure came, 0
    // when it held none there.
    std::vector<std::int8_t> cible;
    std::size_t tenues = 0;     // cells holding a value
    std::size_t plustenues = 0; // the most that held one at a failure
    std::vector<std::int32_t> seau;
    std::array<std::int32_t, 7> tetes{};
    std::vector<std::int32_t> suivante;
    std::vector<std::int32_t> precedente;

    std::vector<double> activite;     // by variable
    std::vector<double> activitecase; // by cell
    tasactivite actives{activitecase}; // the open cells, and some that hold a value since
    double increment = 1;
    float incrementclause = 1;

    long echecs = 0;
    long relances = 0;
    long avantrelance = 0;

    std::vector<std::uint8_t> vu;
    std::vector<litteral> conflit; // the literals of the clause found false
    std::vector<litteral> apprendre;
    std::vector<litteral> causes;
    std::vector<litteral> pileanalyse;
    std::vector<std::int32_t> avider;

    static std::int32_t variable(litteral l) { return l >> 1; }
    static litteral contraire(litteral l) { return l ^ 1; }
    static std::size_t cellulede(std::int32_t var) { return static_cast<std::size_t>(var / 6) + 1; }
    std::int8_t vaut(litteral l) const {
        const std::int8_t v = valeur[static_cast<std::size_t>(variable(l))];
        return (l & 1) != 0 ? static_cast<std::int8_t>(-v) : v;
    }
    std::int32_t niveauactuel() const { return static_cast<std::int32_t>(debutsniveaux.size()); }

    std::int32_t ajouteclause(const std::vector<litteral> &lits, bool learnt);
    void pose(litteral l, std::int32_t why);
    bool implique(litteral l, litteral cause);
    bool propage();
    void raisonde(std::int32_t var, std::vector<litteral> &out) const;
    std::int32_t analyse();
    bool redondant(litteral l, std::uint32_t niveaux);
    void revient(std::int32_t niveauvise);
    void reduit();
    void monte(std::int32_t var);
    void range(std::size_t cell);
    std::int32_t caseachoisir();
    litteral choisit();
    void fait(litteral l);
};
