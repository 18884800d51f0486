#include "rtl/record_file.h"

#include "rtl/errors.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace rtl {

namespace {

// Reads up to size bytes; returns how many were read before the end of file.
std::size_t read_fully(int fd, char* buffer, std::size_t size, const std::string& path)
{
    std::size_t done = 0;
    while (done < size) {
        const ssize_t n = ::read(fd, buffer + done, size - done);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            throw_inout_for_errno(errno, path);
        }
        if (n == 0)
            break;
        done += static_cast<std::size_t>(n);
    }
    return done;
}

int open_for_reading(const std::string& path)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        throw_inout_for_errno(errno, path);
    struct stat info {};
    if (::fstat(fd, &info) == 0 && S_ISDIR(info.st_mode)) {
        ::close(fd);
        throw InOutError(5);
    }
    return fd;
}

mode_t mode_for_new_file(const std::string& path)
{
    struct stat info {};
    if (::stat(path.c_str(), &info) == 0)
        return info.st_mode & 07777;
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

} // namespace

RecordReader::RecordReader(const std::string& path, std::size_t record_size)
    : path_(path), record_size_(record_size), fd_(open_for_reading(path))
{
}

RecordReader::~RecordReader() { ::close(fd_); }

bool RecordReader::next(void* record)
{
    std::vector<char> buffer(record_size_);
    if (read_fully(fd_, buffer.data(), record_size_, path_) < record_size_)
        return false;
    std::memcpy(record, buffer.data(), record_size_);
    return true;
}

void read_first_record(const std::string& path, void* record, std::size_t record_size)
{
    RecordReader reader(path, record_size);
    if (!reader.next(record))
        throw InOutError(100);
}

void write_file_atomically(const std::string& path, const void* data, std::size_t size)
{
    // A protected file stays protected: replacing it by rename would bypass that.
    if (::access(path.c_str(), F_OK) == 0 && ::access(path.c_str(), W_OK) != 0)
        throw_inout_for_errno(errno, path);

    std::string temp = path + ".XXXXXX";
    const int fd = ::mkstemp(temp.data());
    if (fd < 0)
        throw_inout_for_errno(errno, path);

    const auto fail = [&](int err) {
        ::close(fd);
        ::unlink(temp.c_str());
        throw_inout_for_errno(err, path);
    };

    const char* bytes = static_cast<const char*>(data);
    std::size_t done = 0;
    while (done < size) {
        const ssize_t n = ::write(fd, bytes + done, size - done);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            fail(errno);
        }
        done += static_cast<std::size_t>(n);
    }
    if (::fchmod(fd, mode_for_new_file(path)) != 0 || ::fsync(fd) != 0)
        fail(errno);
    if (::close(fd) != 0) {
        const int err = errno;
        ::unlink(temp.c_str());
        throw_inout_for_errno(err, path);
    }
    if (::rename(temp.c_str(), path.c_str()) != 0) {
        const int err = errno;
        ::unlink(temp.c_str());
        throw_inout_for_errno(err, path);
    }
}

} // namespace rtl
