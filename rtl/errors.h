#pragma once

#include <stdexcept>
#include <string>

namespace rtl {

// Every failure that the run-time layer reports to the user. Messages are
// German and UTF-8; the application's default handler shows what().
class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Input/output failure with its numeric code, which callers test and the
// message names (2 file not found, 3 invalid name, 5 access denied, 100 end
// of file, ...).
class InOutError : public Error {
public:
    explicit InOutError(int code);
    int code() const { return code_; }
    static std::string message_for(int code);

private:
    int code_;
};

// Text that is not a whole number.
class ConvertError : public Error {
public:
    explicit ConvertError(const std::string& text_utf8);
};

// A text file that cannot be opened for reading ("Datei %s kann nicht geöffnet werden. %s").
class FileOpenError : public Error {
public:
    FileOpenError(const std::string& path, const std::string& reason);
};

// A text file that cannot be created ("Datei "%s" kann nicht erstellt werden. %s").
class FileCreateError : public Error {
public:
    FileCreateError(const std::string& path, const std::string& reason);
};

// A system error that the run-time library's table does not name gets this
// plus its errno as its code, so that none of them reads as one of the
// table's codes (EIO is errno 5, but no refused access).
inline constexpr int system_error_base = 1000;

// Maps an errno value of a failed file operation on path to the error code of
// the run-time library: a missing folder is 3, a missing file 2, and so on;
// any other system error is system_error_base + errno ("E/A-Fehler 1005").
int inout_code_for_errno(int err, const std::string& path);
[[noreturn]] void throw_inout_for_errno(int err, const std::string& path);

// The system's own description of errno, in German where we know it.
std::string reason_for_errno(int err);

} // namespace rtl
