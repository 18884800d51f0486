#include "fuzz_file.h"

#include <cstdio>
#include <cstdlib>
#include <unistd.h>

namespace {

// The scratch file's name lives to the very end, so that it can be removed at exit.
const std::string& scratch_name()
{
    static const std::string* name = [] {
        const char* folder = std::getenv("TMPDIR");
        auto* file = new std::string(std::string(folder ? folder : "/tmp") + "/velmora-fuzz-" + std::to_string(::getpid()));
        std::atexit([] { std::remove(scratch_name().c_str()); });
        return file;
    }();
    return *name;
}

} // namespace

std::string fuzz_file(const std::uint8_t* data, std::size_t size)
{
    const std::string& name = scratch_name();
    std::FILE* file = std::fopen(name.c_str(), "wb");
    if (!file)
        std::abort();
    if (size > 0 && std::fwrite(data, 1, size, file) != size)
        std::abort();
    std::fclose(file);
    return name;
}
