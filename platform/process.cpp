/*
 * Answers questions about the running program and its files through std::filesystem, POSIX calls
 * and QProcess, turning every failure into false or an empty result. recordcommandline fills the
 * process-wide copy of argv that modulefilename and commandargs read, so it must run before them.
 */
#include "platform/process.h"

#include <QProcess>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

std::vector<std::string>& arguments()
{
    static std::vector<std::string> args;
    return args;
}

} // namespace

void recordcommandline(int argc, const char* const* argv)
{
    arguments().clear();
    // A null entry is kept as an empty string so that the positions of the others do not shift.
    for (int k = 0; argv != nullptr && k < argc; ++k)
        arguments().emplace_back(argv[k] != nullptr ? argv[k] : "");
}

std::string modulefilename()
{
    std::error_code ec;
    // /proc/self/exe links to the running executable. Failing that, argv[0] is made absolute, and
    // argv[0] is used as given when even that fails.
    const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (!ec)
        return exe.string();
    if (arguments().empty())
        return {};
    const fs::path first = fs::absolute(arguments().front(), ec);
    return ec ? arguments().front() : first.string();
}

std::string commandargs()
{
    std::string line;
    // Starts at 1 to skip the program's name: {"game", "-a", "b"} gives "-a b". Blanks inside an
    // argument are not quoted.
    for (std::size_t k = 1; k < arguments().size(); ++k) {
        if (k > 1)
            line += ' ';
        line += arguments()[k];
    }
    return line;
}

bool startdetached(const std::string& program, const std::string& argument)
{
    QStringList args;
    if (!argument.empty())
        args << QString::fromLocal8Bit(argument.c_str());
    return QProcess::startDetached(QString::fromLocal8Bit(program.c_str()), args);
}

bool fileexists(const std::string& path)
{
    std::error_code ec;
    return !path.empty() && fs::exists(path, ec) && !ec;
}

bool copyfile(const std::string& from, const std::string& to)
{
    std::error_code ec;
    if (from.empty() || to.empty() || !fs::is_regular_file(from, ec))
        return false;
    return fs::copy_file(from, to, fs::copy_options::overwrite_existing, ec) && !ec;
}

bool renamefile(const std::string& from, const std::string& to)
{
    std::error_code ec;
    // symlink_status, so a dangling link still counts as present and is renamed itself.
    if (from.empty() || to.empty() || !fs::exists(fs::symlink_status(from, ec)))
        return false;
    fs::rename(from, to, ec);
    return !ec;
}

bool syncfile(const std::string& path)
{
    const int descriptor = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0)
        return false;
    const bool synced = ::fsync(descriptor) == 0;
    ::close(descriptor);
    return synced;
}

bool deletefile(const std::string& path)
{
    std::error_code ec;
    if (path.empty())
        return false;
    const fs::file_status status = fs::symlink_status(path, ec);
    // A link is judged and removed itself, never followed, so a link to a folder is deleted while
    // a folder is refused.
    if (ec || !fs::exists(status) || fs::is_directory(status))
        return false;
    return fs::remove(path, ec) && !ec;
}

bool incurrentfolder(const std::string& path)
{
    std::error_code ec;
    if (path.empty())
        return false;
    const fs::path folder = fs::absolute(path, ec).parent_path();
    if (ec)
        return false;
    const bool same = fs::equivalent(folder, fs::current_path(ec), ec);
    return !ec && same;
}

bool samefilecontents(const std::string& a, const std::string& b)
{
    std::error_code ec;
    if (!fs::is_regular_file(a, ec) || !fs::is_regular_file(b, ec))
        return false;
    // Unequal sizes answer false before any byte is read.
    const auto size = fs::file_size(a, ec);
    if (ec || fs::file_size(b, ec) != size || ec)
        return false;
    std::ifstream fa(a, std::ios::binary);
    std::ifstream fb(b, std::ios::binary);
    if (!fa.is_open() || !fb.is_open())
        return false;
    std::vector<char> bufa(65536);
    std::vector<char> bufb(65536);
    while (fa && fb) {
        fa.read(bufa.data(), static_cast<std::streamsize>(bufa.size()));
        fb.read(bufb.data(), static_cast<std::streamsize>(bufb.size()));
        // Both blocks must hold the same count and the same bytes; when the sizes matched, the
        // last round is short on both sides.
        if (fa.gcount() != fb.gcount() || !std::equal(bufa.begin(), bufa.begin() + fa.gcount(), bufb.begin()))
            return false;
    }
    // End of file sets failbit and ends the loop; only badbit marks a read error.
    return !fa.bad() && !fb.bad();
}
