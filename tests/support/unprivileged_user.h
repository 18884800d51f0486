#pragma once

// Permission cases mean something only for a user that permission bits
// refuse. When the tests run as root, the case runs in a forked child that
// has dropped to "nobody"; otherwise in a child of the test's own user.

#include <cerrno>
#include <filesystem>
#include <functional>
#include <grp.h>
#include <optional>
#include <pwd.h>
#include <stdexcept>
#include <string>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

namespace velmora::test {

struct UnprivilegedUser {
    uid_t uid;
    gid_t gid;
};

// The message of a permission test that cannot run.
inline constexpr const char* no_unprivileged_user =
    "the tests run as root and there is no user \"nobody\" to run the permission case as";

// The test's own user when it is not root, else "nobody"; nothing when
// neither can be used. Tests skip with no_unprivileged_user then.
inline std::optional<UnprivilegedUser> unprivileged_user()
{
    if (::geteuid() != 0)
        return UnprivilegedUser{::geteuid(), ::getegid()};
    const passwd* entry = ::getpwnam("nobody");
    if (!entry || entry->pw_uid == 0)
        return std::nullopt;
    return UnprivilegedUser{entry->pw_uid, entry->pw_gid};
}

// Runs body as user and returns its result (0 to 253). Everything in folder
// is handed to the user first, so that the mode bits a test sets apply to
// the user as the owner. Fails the test when the user cannot reach folder
// or body throws.
inline int run_as(const UnprivilegedUser& user, const std::string& folder, const std::function<int()>& body)
{
    constexpr int cannot_drop = 254;
    constexpr int threw = 255;
    if (::geteuid() == 0) {
        const auto hand_over = [&](const std::filesystem::path& path) {
            if (::lchown(path.c_str(), user.uid, user.gid) != 0)
                throw std::runtime_error("cannot hand " + path.string() + " to the unprivileged user");
        };
        hand_over(folder);
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
            hand_over(entry.path());
    }
    const pid_t child = ::fork();
    if (child < 0)
        throw std::runtime_error("cannot fork");
    if (child == 0) {
        if (::geteuid() == 0
            && (::setgroups(0, nullptr) != 0 || ::setresgid(user.gid, user.gid, user.gid) != 0
                || ::setresuid(user.uid, user.uid, user.uid) != 0 || ::geteuid() == 0))
            ::_exit(cannot_drop);
        if (::access(folder.c_str(), R_OK | X_OK) != 0)
            ::_exit(cannot_drop);
        try {
            ::_exit(body());
        } catch (...) {
            ::_exit(threw);
        }
    }
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    if (!WIFEXITED(status))
        throw std::runtime_error("the permission case ended abnormally");
    const int result = WEXITSTATUS(status);
    if (result == cannot_drop)
        throw std::runtime_error("the unprivileged user cannot run the case in " + folder);
    if (result == threw)
        throw std::runtime_error("the permission case raised an unexpected error");
    return result;
}

} // namespace velmora::test
