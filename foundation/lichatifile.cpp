/*
 * Reads a text file into the chain in 64 KiB blocks and writes a chain out again. Lines end at CR,
 * at LF, or at a CR LF or LF CR pair; trailing spaces are trimmed and empty lines dropped. A
 * bilanlecture records what was cut or failed. addfromfilebkill is the uncapped form of
 * addfromfilebilan, and copycreafile opens the file and hands it to copytofile.
 */
#include "foundation/lichati.h"

#include <cerrno>
#include <climits>
#include <string>
#include <vector>

void lichati::addfromfilebkill(const char* path) { addfromfilebilan(path, LONG_MAX); }

bilanlecture lichati::addfromfilebilan(const char* path, long maxbytes) {
    bilanlecture bilan;
    if (path == nullptr) {
        bilan.erreur = ENOENT;
        return bilan;
    }
    // errno is cleared so that a failed fopen that sets nothing is reported as EIO rather than as
    // a stale value.
    errno = 0;
    std::FILE* f = std::fopen(path, "rb");
    if (f == nullptr) {
        bilan.erreur = errno != 0 ? errno : EIO;
        return bilan;
    }
    bilan.ouvert = true;
    // Counting starts from the entries already held, so the maxcount cap covers the whole chain;
    // lines past it set troplignes instead.
    int nombre = effectif();
    std::string line;
    // The byte that completes a CR LF or LF CR pair when it comes next.
    int paire = -1;
    // A line of spaces only has no non-space byte and is dropped; "ab  " is kept as "ab".
    const auto flush = [&] {
        const std::size_t end = line.find_last_not_of(' ');
        if (end != std::string::npos) {
            if (nombre < maxcount) {
                line.resize(end + 1);
                padd(line.c_str());
                ++nombre;
            } else {
                bilan.troplignes = true;
            }
        }
        line.clear();
    };
    std::vector<unsigned char> block(65536);
    // A negative cap reads no block; only the one-byte probe below runs.
    long restant = maxbytes < 0 ? 0 : maxbytes;
    int last = -1;
    for (;;) {
        const std::size_t want = restant < static_cast<long>(block.size()) ? static_cast<std::size_t>(restant)
                                                                           : block.size();
        // Once the cap is used up, one more byte is read only to tell whether the file went beyond
        // it.
        if (want == 0) {
            unsigned char extra;
            bilan.tropgrand = std::fread(&extra, 1, 1, f) == 1;
            break;
        }
        const std::size_t got = std::fread(block.data(), 1, want, f);
        restant -= static_cast<long>(got);
        for (std::size_t k = 0; k < got; ++k) {
            const int c = block[k];
            last = c;
            // After "\r" a following "\n" is swallowed, so CR LF ends one line; "\r\r" is two line
            // ends, and the empty line between them is dropped by flush.
            if (c == paire) {
                paire = -1;
                continue;
            }
            paire = -1;
            if (c == '\n' || c == '\r') {
                paire = c == '\n' ? '\r' : '\n';
                flush();
            } else if (c == 0) {
                bilan.octetnul = true;
            } else if (line.size() < static_cast<std::size_t>(gstring::maxlen)) {
                line += static_cast<char>(c);
            } else {
                bilan.lignelongue = true;
            }
        }
        // A short read means end of file or a read error; ferror tells the two apart.
        if (got < want) {
            if (std::ferror(f))
                bilan.erreur = errno != 0 ? errno : EIO;
            break;
        }
    }
    flush();
    bilan.sansfin = last != -1 && last != '\n' && last != '\r';
    std::fclose(f);
    return bilan;
}

bool lichati::copytofile(std::FILE* f) const {
    bool ok = f != nullptr;
    for (const lxnoeud* p = head; p && ok; p = p->next)
        ok = std::fputs(p->text.adr(), f) >= 0 && std::fputs("\r\n", f) >= 0;
    return ok;
}

bool lichati::copycreafile(const char* path) const {
    std::FILE* f = path ? std::fopen(path, "wb") : nullptr;
    if (!f) return false;
    const bool ok = copytofile(f);
    // The result of fclose counts because buffered writes may fail only when they are flushed.
    return std::fclose(f) == 0 && ok;
}
