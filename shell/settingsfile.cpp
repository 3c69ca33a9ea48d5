#include "shell/settingsfile.h"

#include "foundation/paraliti.h"
#include "foundation/texttools.h"
#include "platform/process.h"
#include "shell/besttimes.h"
#include "shell/decryptiko.h"
#include "shell/hintcount.h"
#include "shell/messages.h"
#include "shell/safesave.h"
#include "shell/settingsnotices.h"
#include "shell/shellstate.h"
#include "storedtexts.h"

#include <algorithm>
#include <cstdlib>
#include <string>

lichati liguser;
gstring puzzledureglage;
std::uint16_t soucifichier = 0;
int erreurfichier = 0;

namespace {

constexpr std::int16_t piecemax = 60;
constexpr int lettres = 26;
// More than any settings file the game writes; what lies beyond is not read.
constexpr long lecturemax = 8L << 20;

// Piece k of a grid's play data is named "gv" i ":" and a letter, "A" to "Z"; a text too long for
// 26 pieces goes on with "ZA" to "ZZ", "ZZA" and so on, so that no play data is cut.
gstring nomgv(std::int16_t i, int k) {
    gstring name;
    name.set("gv", vi(i).adr(), ":");
    for (; k >= lettres; k -= lettres)
        name.cat("Z");
    const char letter[2] = {static_cast<char>('A' + k), 0};
    name.cat(letter);
    return name;
}

gstring nomtps(std::int16_t i) {
    gstring name;
    name.set("tps", vi(i).adr());
    return name;
}

gstring nomind(std::int16_t i) {
    gstring name;
    name.set("ind", vi(i).adr());
    return name;
}

// The line name "=" value.
void ajouteligne(lichati &lines, const char *name, const char *value) {
    gstring line;
    line.set(name, "=", value);
    lines.padd(line.adr());
}

bool valeurvide(const paraliti &params, const char *name) {
    gstring value;
    params.getparam(value, name);
    return value.isempty();
}

// A grid number the file may name: one of the offered grids.
bool grilleofferte(std::int32_t n) {
    return n >= 1 && n <= grinombre;
}

void lirepositions(const paraliti &params) {
    const std::int32_t top = params.getival("top");
    const std::int32_t left = params.getival("left");
    if (top > 0 && top <= INT16_MAX)
        printop = static_cast<std::int16_t>(top);
    if (left > 0 && left <= INT16_MAX)
        prinleft = static_cast<std::int16_t>(left);
}

void lirelignesusr(const paraliti &params) {
    liguser.clear();
    for (const lichati::lxnoeud *p = params.lines.head; p != nullptr; p = p->next)
        if (debuli(p->text.adr(), "usr=") || debuli(p->text.adr(), "usr ="))
            liguser.padd(p->text.adr());
}

// The raw value of piece k of grid i, leading blanks kept: false when there is no such piece.
bool piecegv(const paraliti &params, std::int16_t i, int k, gstring &value) {
    const std::int16_t at = params.xipara(nomgv(i, k).adr());
    gstring name;
    params.getdeux(name, value, at);
    return at != 0;
}

// Older files cut pieces anywhere, and the reader trims what ends a line: a piece that reads empty
// but is followed by another held 60 blanks.
void liregrilles(const paraliti &params) {
    for (std::int16_t i = 1; i <= grinombre; ++i) {
        gstring data;
        gstring piece;
        gstring suivante;
        bool encore = piecegv(params, i, 0, piece);
        for (int k = 0; encore && data.len() < gstring::maxlen; ++k) {
            encore = piecegv(params, i, k + 1, suivante);
            if (piece.notempty())
                data.cat(piece.adr());
            else if (encore)
                data.cat(std::string(piecemax, ' ').c_str());
            else
                break;
            piece = suivante;
        }
        // Blanks at either end of the whole text are not kept: the writer cannot give them back.
        const std::string text(data.adr());
        const std::size_t first = text.find_first_not_of(' ');
        memogrilluser(i, first == std::string::npos
                             ? ""
                             : text.substr(first, text.find_last_not_of(' ') + 1 - first).c_str());
        if (i <= nbchronos) {
            resolutime[i].clear();
            resolutime[i].ajoutsec(params.getival(nomtps(i).adr()));
            indicesutilises(i) = static_cast<std::int16_t>(std::clamp<std::int32_t>(params.getival(nomind(i).adr()), 0, 9999));
        }
    }
}

// The first form kept one grid's play data after the grid number, digits for letters.
void lireanciengri(const paraliti &params) {
    gstring data;
    params.getparam(data, "gri");
    const char *rest = data.adr();
    while (*rest != 0 && *rest != ' ')
        ++rest;
    while (*rest == ' ')
        ++rest;
    gstring converted(rest);
    for (char *c = converted.adr(); *c != 0; ++c) {
        if (*c >= '1' && *c <= '6')
            *c = static_cast<char>('A' + (*c - '1'));
        else if (*c == '0')
            *c = 'G';
    }
    memogrilluser(grillenjeu, converted.adr());
}

// Where the piece that begins at debut ends: at most piecemax bytes, but never beside a blank, so
// that the reader, which trims blanks at both ends of a value, keeps every one.
std::size_t finpiece(const std::string &data, std::size_t debut) {
    const std::size_t n = data.size();
    if (n - debut <= static_cast<std::size_t>(piecemax))
        return n;
    const auto coupable = [&data, n](std::size_t c) { return c == n || (data[c - 1] != ' ' && data[c] != ' '); };
    std::size_t fin = debut + piecemax;
    while (fin > debut + 1 && !coupable(fin))
        --fin;
    if (coupable(fin))
        return fin;
    // A run of blanks too long for one piece goes whole into a longer one.
    for (fin = debut + piecemax; !coupable(fin); ++fin) {
    }
    return fin;
}

void ecriregrilles(lichati &lines) {
    const std::int16_t count = valuseram.effectif();
    for (std::int16_t i = 1; i <= count; ++i) {
        // Blanks at either end of the whole text cannot be kept: no reader sees them.
        std::string data(valuseram.adr(i));
        const std::size_t first = data.find_first_not_of(' ');
        data = first == std::string::npos ? "" : data.substr(first, data.find_last_not_of(' ') + 1 - first);
        std::size_t debut = 0;
        for (int k = 0; debut < data.size(); ++k) {
            const std::size_t fin = finpiece(data, debut);
            ajouteligne(lines, nomgv(i, k).adr(), data.substr(debut, fin - debut).c_str());
            debut = fin;
        }
        // Times are kept with the chronometer off too, for when it is turned on again.
        if (i <= grinombre && i <= nbchronos) {
            const std::int32_t seconds = resolutime[i].getsec();
            if (seconds > 0)
                ajouteligne(lines, nomtps(i).adr(), vi(seconds).adr());
            // Hints used go beside the time, only once there are some: older files read the same.
            if (indicesutilises(i) > 0)
                ajouteligne(lines, nomind(i).adr(), vi(indicesutilises(i)).adr());
        }
    }
}

// Is the file the game's: it holds the title line or the header line the game writes.
bool fichierdujeu(const paraliti &params, const char *titre) {
    return params.lines.trouvexact(titre) != 0 || params.lines.trouvexact(decryptiko(storedtext(cryptentete, 0))) != 0;
}

gstring lignetitre() {
    gstring titre;
    titre.set("***-", goodname.adr(), "-***");
    return titre;
}

std::uint16_t soucisdelecture(const bilanlecture &bilan, const paraliti &params) {
    if (!bilan.ouvert || bilan.erreur != 0)
        return souci_illisible;
    std::uint16_t soucis = 0;
    if (!fichierdujeu(params, lignetitre().adr()))
        soucis |= souci_etranger;
    if (bilan.sansfin)
        soucis |= souci_coupe;
    if (bilan.tropgrand)
        soucis |= souci_tropgrand;
    if (bilan.troplignes)
        soucis |= souci_troplignes;
    if (bilan.lignelongue)
        soucis |= souci_lignelongue;
    if (bilan.octetnul)
        soucis |= souci_octetnul;
    return soucis;
}

gstring nombak() {
    gstring name;
    name.set(fidemopara.adr(), ".bak");
    return name;
}

} // namespace

void getparamuser() {
    grillenjeu = 0;
    valuseram.clear();
    posiregok = 0;
    soucifichier = 0;
    erreurfichier = 0;
    puzzledureglage.clear();
    nettoiefichiersur(fidemopara.adr());
    if (fileexists(fidemopara.adr())) {
        paraliti params;
        const bilanlecture bilan = params.lines.addfromfilebilan(fidemopara.adr(), lecturemax);
        soucifichier = soucisdelecture(bilan, params);
        erreurfichier = bilan.erreur;
        params.lines.trialpha();
        const std::int32_t ver = params.getival("ver");
        const std::int32_t gri = params.getival("gri");
        grillenjeu = grilleofferte(gri) ? static_cast<std::int16_t>(gri) : 0;
        lirepositions(params);
        // Only the game's own file says the language: another one, or one that cannot be read,
        // leaves the first run's choice.
        if ((soucifichier & (souci_illisible | souci_etranger)) == 0)
            globish = params.getival("lng") == 2;
        cavipozerini = !valeurvide(params, "cviz") && params.getival("cviz") != 0;
        avechrono = valeurvide(params, "chro") || params.getival("chro") != 0;
        lirelignesusr(params);
        params.getparam(puzzledureglage, "puz");
        lirerecords(params);
        const std::int32_t tca = params.getival("tca");
        if (tca > 0 && tca != taillechoisie)
            taillechoisie = taillenviron(tca);
        settailleprin(taillechoisie);
        if (ver > 1)
            liregrilles(params);
        else if (grillenjeu > 0)
            lireanciengri(params);
    }
    if (grillenjeu == 0)
        grillenjeu = 1;
    if (soucifichier != 0)
        diresoucilecture(fidemopara.adr(), soucifichier, erreurfichier, nombak().adr());
}

bool ecriparamusernew() {
    paraliti params;
    params.lines.padd(lignetitre().adr());
    params.lines.padd(decryptiko(storedtext(cryptentete, 0)));
    gstring version;
    version.set(vi(proversion).adr(), ".", vi(sousversion).adr());
    params.setparam("ver", version.adr());
    params.setparam("lng", vi(globish + 1).adr());
    params.setparam("gri", vi(grillenjeu).adr());
    params.setparam("tca", vi(taillechoisie).adr());
    params.setparam("top", vi(printop).adr());
    params.setparam("left", vi(prinleft).adr());
    params.setparam("vcr", vi(ticryptaversion).adr());
    params.setparam("cmpd", compidate.adr());
    params.setparam("chro", vi(avechrono ? 1 : 0).adr());
    params.setparam("cviz", vi(cavipozerini ? 1 : 0).adr());
    if (puzzlenjeu && puzzledureglage.notempty())
        params.setparam("puz", puzzledureglage.adr());
    ecriregrilles(params.lines);
    ecrirerecords(params.lines);
    params.lines.mergekeep(liguser);
    if (!ecrirefichiersur(params.lines, fidemopara.adr(), soucifichier, erreurfichier))
        return false;
    soucifichier = 0;
    erreurfichier = 0;
    return true;
}

void memogrilluser(std::int16_t i, const char *data) {
    if (i < 1)
        return;
    while (valuseram.effectif() < i) {
        const std::int16_t before = valuseram.effectif();
        valuseram.padd("");
        if (valuseram.effectif() == before)
            return;
    }
    valuseram.modif(i, data);
}

void grilluserfromram(gstring &out, std::int16_t i) {
    const char *entry = i >= 1 ? valuseram.adr(i) : nullptr;
    out.set(entry);
}

std::int16_t taillenviron(std::int32_t v) {
    std::int16_t best = tacasemin;
    std::int64_t nearest = -1;
    for (std::int16_t size = tacasemin; size <= tacasemax; size = static_cast<std::int16_t>(size + 10)) {
        const std::int64_t distance = std::llabs(std::int64_t{v} - size);
        if (nearest < 0 || distance < nearest) {
            nearest = distance;
            best = size;
        }
    }
    return best;
}

void settailleprin(std::int16_t size) {
    printaillepix = size;
    settaillegrille(0, size);
    posiregok = 0;
}

void settaillegrille(std::int16_t page, std::int16_t size) {
    if (page < 0 || page >= nbgrilleram)
        return;
    clagripage &p = grilleram[page];
    p.settaillemmpix(0, size);
    p.taillemilli = 0;
    p.taillemillipix = printaillepix;
}
