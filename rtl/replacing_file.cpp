#include "rtl/replacing_file.h"

#include "rtl/errors.h"

#include <cerrno>
#include <cstdint>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <limits.h>
#include <optional>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace rtl {

namespace {

constexpr std::size_t random_characters = 6;

std::string folder_of(const std::string& path)
{
    const auto slash = path.find_last_of('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? std::string("/") : path.substr(0, slash);
}

// The file that a chain of symbolic links at path ends in; path itself when
// it is no link. A dangling link gives the name it points to.
std::string resolved_links(const std::string& path)
{
    std::string current = path;
    for (int hops = 0; hops < 40; ++hops) {
        char link[PATH_MAX];
        const ssize_t n = ::readlink(current.c_str(), link, sizeof link);
        if (n < 0)
            return current;
        if (static_cast<std::size_t>(n) == sizeof link)
            throw_inout_for_errno(ENAMETOOLONG, path);
        const std::string points_to(link, static_cast<std::size_t>(n));
        current = points_to.starts_with('/') ? points_to : folder_of(current) + "/" + points_to;
    }
    throw_inout_for_errno(ELOOP, path);
}

mode_t mode_for_new_file()
{
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

// Root replacing a user's file hands it back; anyone else keeps at least the
// group where allowed, or the file becomes the saver's own as a new one would.
void keep_owner(int fd, const struct stat& info)
{
    if (::fchown(fd, info.st_uid, info.st_gid) == 0)
        return;
    [[maybe_unused]] const int group_only = ::fchown(fd, static_cast<uid_t>(-1), info.st_gid);
}

bool is_temp_file_name(std::string_view name)
{
    return name.size() == temp_file_prefix.size() + random_characters && name.starts_with(temp_file_prefix);
}

// Once renamed, the new name must survive a power loss too.
void sync_folder(const std::string& folder)
{
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
}

// 0, or the errno of the failure; a write that takes nothing counts as a full disk.
int write_at(int fd, const char* bytes, std::size_t size, off_t offset)
{
    while (size > 0) {
        const ssize_t n = ::pwrite(fd, bytes, size, offset);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return n < 0 ? errno : ENOSPC;
        bytes += n;
        size -= static_cast<std::size_t>(n);
        offset += n;
    }
    return 0;
}

// What an in-place overwrite must leave free beyond the new content: the
// rounding to whole blocks and the file system's own bookkeeping.
constexpr std::uintmax_t in_place_margin = 64 * 1024;

// The largest old file whose content is kept for putting it back; far
// beyond any file that the system writes.
constexpr off_t kept_at_most = off_t{256} << 20;

// The old content of a file to be overwritten, to be put back should the
// overwrite fail; nothing when it cannot be read (a write-only file) or is
// too large to be kept.
std::optional<std::string> content_of(int fd, off_t size)
{
    if ((::fcntl(fd, F_GETFL) & O_ACCMODE) == O_WRONLY || size > kept_at_most)
        return std::nullopt;
    std::string content(static_cast<std::size_t>(size), '\0');
    std::size_t got = 0;
    while (got < content.size()) {
        const ssize_t n = ::pread(fd, content.data() + got, content.size() - got, static_cast<off_t>(got));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return std::nullopt;
        if (n == 0)
            break;
        got += static_cast<std::size_t>(n);
    }
    content.resize(got);
    return content;
}

// ENOSPC when the file system has less room left for unprivileged users than
// the whole new content and the margin; a copy-on-write file system writes
// every overwritten block anew, so the old file's own blocks do not count.
// A file system that reports no figures is left to the write itself.
int check_room(int fd, std::size_t size)
{
    struct statvfs disk {};
    if (::fstatvfs(fd, &disk) != 0 || disk.f_blocks == 0 || disk.f_frsize == 0)
        return 0;
    const std::uintmax_t needed_blocks = (size + in_place_margin + disk.f_frsize - 1) / disk.f_frsize;
    return disk.f_bavail >= needed_blocks ? 0 : ENOSPC;
}

// Reserves the blocks of the new length where the file system can, so that
// a growing file fails before any byte changes. The system call itself, not
// the C library's imitation, which reads every block and so fails for a
// write-only file; where the file system has no reservation, the room check
// stands alone.
int reserve(int fd, off_t size)
{
    if (size == 0)
        return 0;
    while (::fallocate(fd, 0, 0, size) != 0) {
        if (errno == EOPNOTSUPP || errno == ENOSYS)
            return 0;
        if (errno != EINTR)
            return errno;
    }
    return 0;
}

// Overwrites the file with content, cut to its length and synced; 0 or the
// errno of the first failure.
int overwrite(int fd, std::string_view content)
{
    if (const int err = write_at(fd, content.data(), content.size(), 0))
        return err;
    if (::ftruncate(fd, static_cast<off_t>(content.size())) != 0 || ::fsync(fd) != 0)
        return errno;
    return 0;
}

} // namespace

void remove_leftover_temp_files(const std::string& folder)
{
    DIR* dir = ::opendir(folder.c_str());
    if (!dir)
        return;
    const std::time_t oldest_kept =
        std::time(nullptr) - std::chrono::duration_cast<std::chrono::seconds>(leftover_age).count();
    while (const dirent* entry = ::readdir(dir)) {
        if (!is_temp_file_name(entry->d_name))
            continue;
        struct stat info {};
        if (::fstatat(::dirfd(dir), entry->d_name, &info, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(info.st_mode)
            && info.st_mtime < oldest_kept)
            ::unlinkat(::dirfd(dir), entry->d_name, 0);
    }
    ::closedir(dir);
}

ReplacingFile::ReplacingFile(const std::string& path, AtALink at_a_link, bool in_place_if_folder_protected)
    : path_(path), target_(at_a_link == AtALink::replace_its_target ? resolved_links(path) : path)
{
    if (path.empty())
        throw_inout_for_errno(ENOENT, path);
    struct stat info {};
    const bool exists = ::lstat(target_.c_str(), &info) == 0;
    const bool regular = exists && S_ISREG(info.st_mode);
    // A folder, a device or a pipe at the name is never swapped for a file.
    if (exists && !regular && !(at_a_link == AtALink::replace_the_link && S_ISLNK(info.st_mode)))
        throw_inout_for_errno(EISDIR, target_);
    // A protected file stays protected: replacing it by rename would bypass that.
    if (regular && ::faccessat(AT_FDCWD, target_.c_str(), W_OK, AT_EACCESS) != 0)
        throw_inout_for_errno(errno, target_);

    const std::string folder = folder_of(target_);
    remove_leftover_temp_files(folder);
    temp_ = folder + "/" + std::string(temp_file_prefix) + std::string(random_characters, 'X');
    fd_ = ::mkostemp(temp_.data(), O_CLOEXEC);
    if (fd_ < 0) {
        const int err = errno;
        temp_.clear();
        if (!(in_place_if_folder_protected && regular && (err == EACCES || err == EPERM)))
            throw_inout_for_errno(err, target_);
        open_in_place();
        return;
    }
    if (regular)
        keep_owner(fd_, info);
    if (::fchmod(fd_, regular ? info.st_mode & 07777 : mode_for_new_file()) != 0)
        fail(errno);
}

void ReplacingFile::open_in_place()
{
    mode_ = Mode::in_place;
    // Nothing of the old file changes before commit(); reading lets a failed
    // overwrite put the old content back.
    fd_ = ::open(target_.c_str(), O_RDWR | O_NOFOLLOW | O_CLOEXEC);
    if (fd_ < 0)
        fd_ = ::open(target_.c_str(), O_WRONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd_ < 0)
        fail(errno);
}

ReplacingFile::~ReplacingFile()
{
    if (fd_ >= 0)
        ::close(fd_);
    if (!temp_.empty())
        ::unlink(temp_.c_str());
}

void ReplacingFile::raise_if_failed() const
{
    if (failed_with_ != 0)
        throw_inout_for_errno(failed_with_, target_);
}

void ReplacingFile::fail(int err)
{
    failed_with_ = err;
    if (fd_ >= 0)
        ::close(fd_);
    fd_ = -1;
    if (!temp_.empty())
        ::unlink(temp_.c_str());
    temp_.clear();
    throw_inout_for_errno(err, target_);
}

void ReplacingFile::write(const void* data, std::size_t size)
{
    raise_if_failed();
    const char* bytes = static_cast<const char*>(data);
    if (mode_ == Mode::in_place) {
        in_place_content_.append(bytes, size);
        return;
    }
    if (const int err = write_at(fd_, bytes, size, written_))
        fail(err);
    written_ += static_cast<off_t>(size);
}

void ReplacingFile::overwrite_in_place()
{
    struct stat before {};
    if (::fstat(fd_, &before) != 0)
        fail(errno);
    if (const int err = check_room(fd_, in_place_content_.size()))
        fail(err);
    const std::optional<std::string> old_content = content_of(fd_, before.st_size);
    const auto size = static_cast<off_t>(in_place_content_.size());
    if (const int err = reserve(fd_, size)) {
        [[maybe_unused]] const int restored = ::ftruncate(fd_, before.st_size);
        fail(err);
    }
    if (const int err = overwrite(fd_, in_place_content_)) {
        if (old_content) {
            [[maybe_unused]] const int put_back = overwrite(fd_, *old_content);
        }
        fail(err);
    }
}

void ReplacingFile::close_file()
{
    const int closed = ::close(fd_);
    fd_ = -1;
    if (closed != 0)
        fail(errno);
}

void ReplacingFile::commit()
{
    raise_if_failed();
    if (mode_ == Mode::in_place) {
        overwrite_in_place();
        close_file();
        return;
    }
    if (::fsync(fd_) != 0)
        fail(errno);
    close_file();
    if (::rename(temp_.c_str(), target_.c_str()) != 0)
        fail(errno);
    temp_.clear();
    sync_folder(folder_of(target_));
}

} // namespace rtl
