#include "fuzz_file.h"

#include <cstdio>
#include <cstdlib>
#include <unistd.h>

namespace {

// A private folder (mkdtemp) holding one file (mkstemp), so that no other
// user of the temporary folder can guess, replace or read the scratch file.
// Both live to the very end of the run and are removed at exit.
struct scratch {
    std::string folder;
    std::string file;
    int fd = -1;
};

scratch& the_scratch()
{
    static scratch* s = [] {
        const char* tmp = std::getenv("TMPDIR");
        auto* made = new scratch;
        std::string folder = std::string(tmp && *tmp ? tmp : "/tmp") + "/velmora-fuzz-XXXXXX";
        if (!::mkdtemp(folder.data()))
            std::abort();
        made->folder = folder;
        std::string file = folder + "/input-XXXXXX";
        made->fd = ::mkstemp(file.data());
        if (made->fd < 0)
            std::abort();
        made->file = file;
        std::atexit([] {
            ::unlink(the_scratch().file.c_str());
            ::rmdir(the_scratch().folder.c_str());
        });
        return made;
    }();
    return *s;
}

} // namespace

std::string fuzz_file(const std::uint8_t* data, std::size_t size)
{
    const scratch& s = the_scratch();
    // Written over the previous input and then cut to its size: emptying the
    // file first would make the file system write it out on every close.
    std::size_t written = 0;
    while (written < size) {
        const ssize_t n = ::pwrite(s.fd, data + written, size - written, static_cast<off_t>(written));
        if (n <= 0)
            std::abort();
        written += static_cast<std::size_t>(n);
    }
    if (::ftruncate(s.fd, static_cast<off_t>(size)) != 0)
        std::abort();
    return s.file;
}
