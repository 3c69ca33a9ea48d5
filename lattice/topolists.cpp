/*
 * Builds the grid's lists from its hexagon centres and cells: the cells completed from the
 * hexagons, the points at cell corners, the points split into complete and partial hexagons, and
 * one neighbour line per cell. Each step works on full-form names: it asks the relation functions
 * for the names around one name and looks those up in the lists by exact match. The 3-argument
 * classifying step takes its points from topocalculipoint. The neighbour step reads the partial
 * list that the classifying step fills, so it runs after it.
 */
#include "lattice/topology.h"

#include <cstring>
#include <string>
#include <unordered_map>
#include <vector>

#include "foundation/textfold.h"

void topocompletecases(lichati &cells, const lichati &hexagons) {
    std::vector<std::string> six;
    for (const lichati::lxnoeud *h = hexagons.head; h; h = h->next) {
        topocasespotcethexa(six, h->text.adr());
        // Only cells not already listed are appended; the final sort still folds any repeats
        // together.
        for (const std::string &cell : six)
            if (cells.trouvexact(cell.c_str()) == 0)
                cells.padd(cell.c_str());
    }
    cells.trikilldoubles();
}

void topocalculipoint(lichati &points, const lichati &cells) {
    std::vector<std::string> three;
    // The list is rebuilt from scratch. A corner shared by several cells is appended once per cell
    // until trikilldoubles merges the copies.
    points.clear();
    for (const lichati::lxnoeud *c = cells.head; c; c = c->next) {
        topogivetroispointscase(three, c->text.adr());
        for (const std::string &point : three)
            points.padd(point.c_str());
    }
    points.trikilldoubles();
}

void topoajoutcompartiels(lichati &complete, lichati &partial, const lichati &cells) {
    lichati points;
    topocalculipoint(points, cells);
    topoajoutcompartiels(complete, partial, cells, points);
}

void topoajoutcompartiels(lichati &complete, lichati &partial, const lichati &cells, const lichati &points) {
    // Only the partial list is cleared; complete keeps its earlier entries and paddone adds to it.
    // Points with fewer than 3 grid cells go in neither list: a count of 2 drops the point, 4
    // makes it partial, 6 complete.
    partial.clear();
    for (const lichati::lxnoeud *p = points.head; p; p = p->next) {
        const std::int16_t n = nbrecasesreelleshexa(p->text.adr(), cells);
        if (n == 6) {
            complete.paddone(p->text.adr());
        } else if (n >= 3) {
            partial.paddone(p->text.adr());
        }
    }
    complete.trikilldoubles();
    partial.trikilldoubles();
}

namespace {
// Folded-equal names have the same length; names of the lattice that differ mostly differ near
// their end, so they are compared from there.
bool memenom(const char *a, std::size_t n, const std::string &b) {
    // Names of different lengths cannot be equal. Otherwise i runs from n-1 down to 0, and the
    // fold is skipped for bytes that already match.
    if (n != b.size())
        return false;
    for (std::size_t i = n; i-- > 0;) {
        const unsigned char x = static_cast<unsigned char>(a[i]), y = static_cast<unsigned char>(b[i]);
        if (x != y && foldbyte(x) != foldbyte(y))
            return false;
    }
    return true;
}
} // namespace

void toponouvoisidouze(lichati &neighbours, const lichati &cells, const lichati &hexagons,
                       const lichati &partial) {
    // Each corner is met from several cells: the cells of the grid around it (none when it is no
    // hexagon, complete or partial) are worked out once.
    std::unordered_map<std::string, std::vector<std::string>> coins;
    std::vector<std::string> corners, six;
    // Each neighbour once (folded), in the order met.
    std::vector<const std::string *> found;
    std::string line;
    neighbours.clear();
    for (const lichati::lxnoeud *c = cells.head; c; c = c->next) {
        const char *cell = c->text.adr();
        const std::size_t length = std::strlen(cell);
        found.clear();
        topogivetroispointscase(corners, cell);
        for (const std::string &corner : corners) {
            // try_emplace inserts an empty vector the first time a corner is met, and only then is
            // its grid worked out. A corner that is neither a hexagon nor partial keeps the empty
            // vector, so every later meeting costs one lookup.
            const auto cached = coins.try_emplace(corner);
            std::vector<std::string> &around = cached.first->second;
            if (cached.second &&
                (hexagons.trouvexact(corner.c_str()) > 0 || partial.trouvexact(corner.c_str()) > 0)) {
                topocasespotcethexa(six, corner.c_str());
                for (const std::string &other : six)
                    if (cells.trouvexact(other.c_str()) > 0)
                        around.push_back(other);
            }
            // The pointers kept in found aim at strings inside the map's vectors. Map elements
            // keep their place when the map grows, and a vector is filled only at its first
            // meeting, so the pointers stay valid for the whole cell.
            for (const std::string &other : around) {
                // The cell itself is skipped wherever it turns up.
                if (memenom(cell, length, other))
                    continue;
                bool met = false;
                for (const std::string *f : found)
                    met = met || memenom(f->c_str(), f->size(), other);
                if (!met)
                    found.push_back(&other);
            }
        }
        // A cell with no neighbours gets no line. Example: cell X whose only hexagon corner has
        // the listed cells X, Y and Z gives "X,Y,Z,".
        if (found.empty())
            continue;
        line.assign(cell).append(1, ',');
        for (const std::string *f : found)
            line.append(*f).append(1, ',');
        neighbours.padd(line.c_str());
    }
}
