/*
 * Reads files through POSIX descriptors and reports every failure as InOutError with the mapped
 * code. read_whole_file opens with open_for_reading, reads 64 KiB chunks through read_fully until
 * a chunk comes back short, and closes the descriptor on both the success and the error path.
 */
#include "rtl/file_reading.h"

#include "rtl/errors.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace rtl {

int open_for_reading(const std::string& path)
{
    // O_NONBLOCK keeps opening a named pipe from waiting for a writer; O_CLOEXEC keeps the
    // descriptor out of child processes.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        throw_inout_for_errno(errno, path);
    struct stat info {};
    const bool regular = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
    const int flags = regular ? ::fcntl(fd, F_GETFL) : -1;
    // For a regular file the non-blocking flag is cleared again so reads behave normally; anything
    // else, or a failing fstat or fcntl, closes the descriptor and raises code 5.
    if (!regular || flags < 0 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0) {
        ::close(fd);
        throw InOutError(5);
    }
    return fd;
}

std::size_t read_fully(int fd, char* buffer, std::size_t size, const std::string& path)
{
    std::size_t done = 0;
    while (done < size) {
        const ssize_t n = ::read(fd, buffer + done, size - done);
        if (n < 0) {
            // A read interrupted by a signal is retried, not reported.
            if (errno == EINTR)
                continue;
            throw_inout_for_errno(errno, path);
        }
        // Zero bytes means end of file, so fewer than size bytes may be returned.
        if (n == 0)
            break;
        done += static_cast<std::size_t>(n);
    }
    return done;
}

std::string read_whole_file(const std::string& path, std::size_t max_size)
{
    const int fd = open_for_reading(path);
    std::string text;
    try {
        char buffer[65536];
        for (;;) {
            const std::size_t n = read_fully(fd, buffer, sizeof buffer, path);
            // Written as a subtraction so text.size() + n cannot overflow with the default
            // max_size. With max_size 100, a first chunk of 150 bytes already fails with EFBIG.
            if (n > max_size - text.size())
                throw_inout_for_errno(EFBIG, path);
            text.append(buffer, n);
            // A short chunk means the end was reached; a file of exactly 65536 bytes takes one
            // more read that returns 0.
            if (n < sizeof buffer)
                break;
        }
    } catch (...) {
        ::close(fd);
        throw;
    }
    // A failing close is reported too, after the text was read.
    if (::close(fd) != 0)
        throw_inout_for_errno(errno, path);
    return text;
}

} // namespace rtl
