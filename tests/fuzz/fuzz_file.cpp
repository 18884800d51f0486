#include "fuzz_file.h"

#include <cstdio>
#include <cstdlib>
#include <unistd.h>

std::string fuzz_file(const std::uint8_t* data, std::size_t size)
{
    static const std::string name = [] {
        const char* folder = std::getenv("TMPDIR");
        return std::string(folder ? folder : "/tmp") + "/velmora-fuzz-" + std::to_string(::getpid());
    }();
    std::FILE* file = std::fopen(name.c_str(), "wb");
    if (!file)
        std::abort();
    if (size > 0 && std::fwrite(data, 1, size, file) != size)
        std::abort();
    std::fclose(file);
    return name;
}
