/*
 * Thin wrappers over stat and std::filesystem that tell whether a non-folder file exists and which
 * folder is current, without throwing.
 */
#include "rtl/file_system.h"

#include <filesystem>
#include <sys/stat.h>

namespace rtl {

bool file_exists(const std::string& path)
{
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && !S_ISDIR(info.st_mode);
}

std::string current_directory()
{
    std::error_code error;
    const auto path = std::filesystem::current_path(error);
    return error ? std::string(".") : path.string();
}

} // namespace rtl
