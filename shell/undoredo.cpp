/*
 * Keeps the play history in boutondefaire as text entries and replays them on the grid in play. A
 * placement is stored as "value,cell" and an erasure as the same with a leading "/". A group of
 * erasures is stored as "*" followed by "/value,cell;" items. memorisaction appends an entry, then
 * drops a cancelling pair and compacts old erasures; refaitaction takes an entry back or forward
 * and writes it to grilleram[0].
 */
#include "shell/undoredo.h"

#include <string>

#include "foundation/gstring.h"
#include "foundation/textfold.h"
#include "foundation/texttools.h"
#include "platform/beep.h"
#include "shell/shellstate.h"

namespace {

bool annuleprecedente(const char *a, const char *b) {
    // The comparison is case-folded: "/4,12" cancels "4,12".
    return a[0] == '/' && foldequal(a + 1, b);
}

void compacte(lichati &liste) {
    const std::int16_t count = liste.effectif();
    // Lists of three or fewer entries are left alone. The last two entries are never compacted,
    // since the loop starts at count - 3.
    if (count <= 3)
        return;
    for (std::int16_t k = count - 3; k >= 1; --k) {
        // Each kill shortens the list, so an index past the new end is skipped.
        if (k > liste.effectif())
            continue;
        gstring s(liste.adr(k));
        if (!debute(s, "/"))
            continue;
        // debute took the "/" off s, so the loop removes every earlier identical placement. In
        // "4,12","5,3","/4,12","6,1","7,2","8,8" the erasure at 3 and the placement at 1 go,
        // leaving "5,3" onward.
        liste.kill(k);
        for (std::int16_t j = k - 1; j >= 1; --j)
            if (foldequal(liste.adr(j), s.adr()))
                liste.kill(j);
    }
}

} // namespace

void memorisaction(std::int16_t placement, std::int16_t value, std::int16_t cell) {
    gstring entry(placement == 0 ? "/" : "");
    entry.cat(vi(value).adr(), ",");
    entry.cat(vi(cell).adr());
    boutondefaire.ajoute(entry.adr());

    lichati &liste = boutondefaire.liste;
    const std::int16_t count = liste.effectif();
    // The last two entries cancel whichever comes first: a placement then its erasure, or an
    // erasure then the same placement.
    if (count > 1) {
        const char *a = liste.adr(count - 1);
        const char *b = liste.adr(count);
        if (annuleprecedente(a, b) || annuleprecedente(b, a))
            boutondefaire.viredeux();
    }
    compacte(liste);
    boutondefaire.gaffeniv();
}

void memorisgroupe(const std::vector<std::pair<std::int16_t, std::int16_t>> &erasures) {
    // "*" then each erasure followed by ";": never an erasure's form, so never compacted away.
    gstring entry("*");
    for (const auto &[value, cell] : erasures)
        entry.cat(("/" + std::to_string(value) + "," + std::to_string(cell) + ";").c_str());
    boutondefaire.ajoute(entry.adr());
    boutondefaire.gaffeniv();
}

namespace {

// One recorded placement or erasure undone (forward 0) or redone (1).
void appliqueentree(gstring entry, std::int16_t forward) {
    const bool erasure = debute(entry, "/");
    const std::int16_t value = static_cast<std::int16_t>(depilint(entry));
    const std::int16_t cell = static_cast<std::int16_t>(depilint(entry));
    // Undoing an erasure or redoing a placement writes the value back; the others empty the cell.
    const bool writes = erasure == (forward == 0);
    grilleram[0].setcaseval(cell, writes ? value : 0);
}

} // namespace

void refaitaction(std::int16_t forward) {
    if (forward == 0 ? !boutondefaire.peutreculer() : !boutondefaire.peutavancer()) {
        Beep(200, 50);
        return;
    }
    gstring entry;
    if (forward == 0)
        boutondefaire.retire(entry);
    else
        boutondefaire.avance(entry);
    if (!debute(entry, "*")) {
        appliqueentree(entry, forward);
        return;
    }
    std::vector<std::string> parts;
    const std::string group(entry.adr()); // debute took the "*" off
    // Only text ending in ";" counts: "/4,12;/5,3;" gives two parts, each read as an erasure.
    for (std::size_t debut = 0, fin; (fin = group.find(';', debut)) != std::string::npos; debut = fin + 1)
        parts.push_back(group.substr(debut, fin - debut));
    for (const std::string &part : parts)
        appliqueentree(gstring(part.c_str()), forward);
}
