#pragma once

#include "rtl/errors.h"

#include <cerrno>
#include <cstddef>
#include <limits>
#include <string>

namespace rtl {

// Opens path for reading. The open never waits (a named pipe or a device
// would block it or never end), and anything but a regular file is refused
// with code 5, as a folder is. Errors raise InOutError.
int open_for_reading(const std::string& path);

// Reads up to size bytes; returns how many came before the end of the file.
std::size_t read_fully(int fd, char* buffer, std::size_t size, const std::string& path);

// The whole content of a file. A file longer than max_size fails as a file
// that cannot be read, with file_too_large_code, after reading no more than
// a little beyond max_size.
std::string read_whole_file(const std::string& path,
                            std::size_t max_size = std::numeric_limits<std::size_t>::max());
inline constexpr int file_too_large_code = system_error_base + EFBIG;

} // namespace rtl
