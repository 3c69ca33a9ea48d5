/*
 * Writes a file so that a crash leaves either the old content or the new. The bytes go to a
 * temporary beside the target, created exclusively under a random suffix, then filled, synced and
 * closed. That temporary is renamed over the target, and the folder is synced so that the rename
 * itself lasts. Functions answer 0 or an errno value. garderbak keeps a backup by a hard link or,
 * failing that, by a copy written the same way. supprimetemporaires clears leftover temporaries
 * matching creetemporaire's name pattern, and cheminreel resolves a chain of symbolic links by
 * hand.
 */
#include "platform/savefile.h"

#include <cerrno>
#include <climits>
#include <cstring>
#include <random>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr const char *tmpsuffix = ".tmp";
constexpr int tiragelong = 6;
constexpr const char alphabet[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";

// A path without a slash lives in "."; "/name" lives in "/"; "a/b/c" lives in "a/b".
std::string dossierde(const std::string &path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string nomde(const std::string &path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Never 0, so a failed call that left errno clear still reports a failure.
int erreur() { return errno != 0 ? errno : EIO; }

// fsync on the folder makes a rename or a new entry in it durable.
int syncdossier(const std::string &folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return erreur();
    const int rc = ::fsync(fd) == 0 ? 0 : erreur();
    ::close(fd);
    return rc;
}

// The mode a new version of path gets: the old file's, always readable and writable by its owner
// so that the next run can read it back.
mode_t modevoulu(const std::string &path, bool &existe) {
    struct stat st {};
    existe = ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
    // An existing file keeps its permission bits plus owner read and write, so an old 0444 file
    // gives 0644. A new file asks 0666, which the umask then narrows.
    return existe ? (st.st_mode & 07777) | S_IRUSR | S_IWUSR : 0666;
}

// Creates a temporary file beside path; fd < 0 and the errno on failure.
int creetemporaire(const std::string &path, mode_t mode, std::string &name, int &fd) {
    static std::mt19937 tirage{std::random_device{}()};
    // sizeof counts the terminating zero, hence the upper index of size minus 2, the alphabet's
    // last letter.
    std::uniform_int_distribution<int> lettre(0, static_cast<int>(sizeof alphabet) - 2);
    for (int essai = 0; essai < 100; ++essai) {
        name = path + tmpsuffix + ".";
        for (int k = 0; k < tiragelong; ++k)
            name += alphabet[lettre(tirage)];
        // O_EXCL makes a clash fail with EEXIST, which draws a new name; after 100 clashes the
        // answer is EEXIST, and any other error is returned at once.
        fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
        if (fd >= 0)
            return 0;
        if (errno != EEXIST)
            return erreur();
    }
    return EEXIST;
}

// Writes, syncs and closes fd; the errno of the first failure.
int remplir(int fd, const std::function<bool(std::FILE *)> &write) {
    std::FILE *f = ::fdopen(fd, "wb");
    if (f == nullptr) {
        const int rc = erreur();
        ::close(fd);
        return rc;
    }
    // errno is cleared first, so erreur falls back to EIO when write fails without setting it.
    errno = 0;
    int rc = write(f) && std::fflush(f) == 0 ? 0 : erreur();
    // fsync runs only after a successful flush. fclose always runs and closes fd, and its failure
    // counts only when nothing failed before.
    if (rc == 0 && ::fsync(::fileno(f)) != 0)
        rc = erreur();
    if (std::fclose(f) != 0 && rc == 0)
        rc = erreur();
    return rc;
}

// Accepts base.tmp alone, and base.tmp followed by a dot and six alphabet characters. For base
// "save.dat", "save.dat.tmp.ab12Cd" matches and "save.dat.tmp.x" does not.
bool estdugabarit(const char *name, const std::string &base) {
    const std::string fixe = base + tmpsuffix;
    if (std::strncmp(name, fixe.c_str(), fixe.size()) != 0)
        return false;
    const char *rest = name + fixe.size();
    if (*rest == 0)
        return true;
    if (*rest != '.' || std::strlen(rest + 1) != tiragelong)
        return false;
    for (const char *c = rest + 1; *c != 0; ++c)
        if (std::strchr(alphabet, *c) == nullptr)
            return false;
    return true;
}

} // namespace

int cheminreel(const std::string &path, std::string &out) {
    out = path;
    // At most 40 links are followed, then ELOOP. A missing end is no error: out names it, so a new
    // file can be created there.
    for (int niveau = 0; niveau < 40; ++niveau) {
        struct stat st {};
        if (::lstat(out.c_str(), &st) != 0)
            return errno == ENOENT ? 0 : erreur();
        if (!S_ISLNK(st.st_mode))
            return 0;
        std::string cible(static_cast<std::size_t>(PATH_MAX), '\0');
        const ssize_t n = ::readlink(out.c_str(), cible.data(), cible.size());
        if (n < 0)
            return erreur();
        cible.resize(static_cast<std::size_t>(n));
        // A relative target is taken from the link's own folder: a link dir/a pointing to b gives
        // dir/b.
        out = cible.rfind('/', 0) == 0 ? cible : dossierde(out) + "/" + cible;
    }
    return ELOOP;
}

int fichierinscriptible(const std::string &path, bool &lectureseule) {
    lectureseule = false;
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0)
        return errno == ENOENT ? 0 : erreur();
    if (S_ISDIR(st.st_mode))
        return EISDIR;
    const int refus = ::access(path.c_str(), W_OK) == 0 ? 0 : erreur();
    // The owner's write bit, even for a user the system lets write anything; another user's file
    // is refused by the system's own reason.
    if ((st.st_mode & S_IWUSR) == 0 && refus != EROFS && (refus == 0 || st.st_uid == ::geteuid())) {
        lectureseule = true;
        return EACCES;
    }
    return refus;
}

int ecrireatomique(const std::string &path, const std::function<bool(std::FILE *)> &write) {
    if (path.empty())
        return ENOENT;
    bool existe = false;
    const mode_t mode = modevoulu(path, existe);
    std::string name;
    int fd = -1;
    int rc = creetemporaire(path, mode, name, fd);
    if (rc != 0)
        return rc;
    // fchmod restores the bits the umask removed from open's mode. The first failure is kept, and
    // the later steps are skipped.
    if (existe && ::fchmod(fd, mode) != 0)
        rc = erreur();
    if (rc == 0)
        rc = remplir(fd, write);
    else
        ::close(fd);
    // rename replaces the target in one step. On any failure the temporary is unlinked, its
    // descriptor already closed.
    if (rc == 0 && ::rename(name.c_str(), path.c_str()) != 0)
        rc = erreur();
    if (rc != 0) {
        ::unlink(name.c_str());
        return rc;
    }
    // A write that landed but whose folder could not be synced still reports an error.
    return syncdossier(dossierde(path));
}

int garderbak(const std::string &path, const std::string &backup) {
    // A second name for the same bytes needs no read right on them; a copy is the fallback.
    const std::string lien = backup + tmpsuffix;
    ::unlink(lien.c_str());
    // The link is made under backup.tmp and then renamed over backup, so an existing backup is
    // replaced in one step.
    if (::link(path.c_str(), lien.c_str()) == 0) {
        if (::rename(lien.c_str(), backup.c_str()) == 0)
            return syncdossier(dossierde(backup));
        const int rc = erreur();
        ::unlink(lien.c_str());
        return rc;
    }
    // When no link can be made, the bytes are read and written to backup through ecrireatomique.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return erreur();
    int rc = ecrireatomique(backup, [fd](std::FILE *out) {
        char buffer[65536];
        ssize_t n;
        while ((n = ::read(fd, buffer, sizeof buffer)) > 0)
            if (std::fwrite(buffer, 1, static_cast<std::size_t>(n), out) != static_cast<std::size_t>(n))
                return false;
        // n == 0 is a clean end of file; -1 from read fails the copy.
        return n == 0;
    });
    ::close(fd);
    return rc;
}

void supprimetemporaires(const std::string &path) {
    const std::string folder = dossierde(path);
    const std::string base = nomde(path);
    DIR *dir = ::opendir(folder.c_str());
    if (dir == nullptr)
        return;
    while (const dirent *entry = ::readdir(dir)) {
        if (!estdugabarit(entry->d_name, base))
            continue;
        const std::string name = folder + "/" + entry->d_name;
        struct stat st {};
        // Matching entries that are not regular files, such as links or folders, are left alone.
        if (::lstat(name.c_str(), &st) == 0 && S_ISREG(st.st_mode))
            ::unlink(name.c_str());
    }
    ::closedir(dir);
}
