#pragma once
#include <cstdio>
#include <functional>
#include <string>

// Replacing a file so that a failure at any moment leaves the earlier one whole. Results are 0 or
// the errno of the step that failed.

// The file path names, through any symbolic links; path itself when it is no link. A link that
// leads nowhere gives the path it names.
int cheminreel(const std::string &path, std::string &out);

// The existing file at path may be replaced: 0, or the system's refusal (EROFS on a read-only
// file system, EACCES for a file the user may not write). lectureseule tells a refusal that is the
// file's own: its owner's write bit is off.
int fichierinscriptible(const std::string &path, bool &lectureseule);

// Writes with write() into a new temporary file beside path (a name of its own, created exclusively
// and never through a link, with the mode of the file it replaces), puts it on the disk, renames it
// over path and puts the folder on the disk. A failed step removes the temporary file.
int ecrireatomique(const std::string &path, const std::function<bool(std::FILE *)> &write);

// Keeps the file at path as backup, replacing an earlier backup only once the copy is whole.
int garderbak(const std::string &path, const std::string &backup);

// Removes the temporary files that a save stopped midway left beside path; never a link.
void supprimetemporaires(const std::string &path);
