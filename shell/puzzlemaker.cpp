/*
 * Makes a puzzle's grid on a low-priority worker thread and turns the grid's texts into definition
 * lines. fabriquepuzzle copies the shape and code into a shared travail, starts the maker and,
 * when asked, waits behind the busy box. A cancel there sets arret for fabriquegrille to see. The
 * made grid and its lines are copied out only when the wait was not cancelled and a grid was
 * found.
 */
#include "shell/puzzlemaker.h"

#include <atomic>
#include <memory>
#include <thread>

#include "lattice/lignesdef.h"
#include "platform/puzzleboxes.h"
#include "platform/threadpriority.h"
#include "shell/puzzletexts.h"

namespace {

// What the window's thread and the maker share; each side keeps it alive while it needs it.
class travail {
  public:
    lichati forme;
    codepuzzle code;
    grillefabriquee made;
    bool trouvee = false;
    std::atomic<bool> fini{false};
    std::atomic<bool> arret{false};
};

} // namespace

void lignesfabriquees(const grillefabriquee &made, lichati &lines) {
    lines.clear();
    lichati one;
    for (const std::string &text : made.texts) {
        givelignesdef(text.c_str(), one);
        lines.mergeclean(one);
    }
}

fabrication fabriquepuzzle(const codepuzzle &code, const lichati &forme, bool avecattente, grillefabriquee &made,
                           lichati &lines) {
    auto t = std::make_shared<travail>();
    // Into what the maker's thread shares.
    for (const lichati::lxnoeud *p = forme.head; p; p = p->next)
        t->forme.padd(p->text.adr());
    t->code = code;
    std::thread maker([t] {
        prioritebasse();
        t->trouvee = fabriquegrille(t->forme, t->code.graine, t->made, t->code.note, &t->arret);
        t->fini.store(true, std::memory_order_release);
    });
    const auto fini = [t] { return t->fini.load(std::memory_order_acquire); };
    bool attendu = true;
    if (avecattente)
        attendu = boiteattente(textepuzzle(texte_attente, 0), textepuzzle(texte_attente, 1), fini);
    if (!attendu)
        t->arret.store(true, std::memory_order_relaxed);
    // Joined in every case, even after a cancel, so the thread has stopped writing t->made and
    // trouvee before they are read below.
    maker.join();
    if (!attendu)
        return fabrication::annulee;
    if (!t->trouvee)
        return fabrication::aucune;
    made = t->made;
    lignesfabriquees(made, lines);
    return fabrication::faite;
}
