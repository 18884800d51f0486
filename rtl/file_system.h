#pragma once

#include <string>

namespace rtl {

// True when path names an existing file (not a folder).
bool file_exists(const std::string& path);

// The working directory as the system reports it, without a closing "/"
// (but "/" for the root folder).
std::string current_directory();

} // namespace rtl
