/*
 * Runs a private cupsd for the tests. The constructor writes a whole configuration into a test
 * folder: configuration, cache, state, spool and log folders, a shell backend and three queues. It
 * then spawns cupsd in the foreground and polls its Unix socket until it accepts connections. Only
 * after that are CUPS_SERVER and libcups pointed at the socket. The backend copies each job into
 * the jobs folder as job-N.pdf, which jobs() lists and wait_for_jobs() polls for; stop() ends the
 * process and the destructor stops it and restores the earlier CUPS_SERVER.
 */
#include "tests/ui/private_cups.h"

#include <cups/cups.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <spawn.h>
#include <stdexcept>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

// Passed to posix_spawn so cupsd inherits the test process's environment unchanged.
extern char** environ;

namespace velmora::test {

namespace {

constexpr const char* cupsd = "/usr/sbin/cupsd";
// Not used as ServerBin itself: the configuration names the folder's own bin, and bin/daemon there
// is a symlink to this folder's daemon directory.
constexpr const char* server_bin = "/usr/lib/cups"; // the scheduler's own programs

namespace fs = std::filesystem;

// Writes each job, whole, to a file of its own in the folder of its device
// URI ("velmora:/folder"): first under a hidden name, then renamed, so a test
// never sees half a job. Without arguments it tells the scheduler what it is.
constexpr const char* backend = R"(#!/bin/sh
if [ $# -eq 0 ]; then echo 'file velmora "Velmora" "Velmora test backend"'; exit 0; fi
folder="${DEVICE_URI#velmora:}"
umask 022
if [ $# -ge 6 ]; then cat "$6" > "$folder/.job-$1"; else cat > "$folder/.job-$1"; fi || exit 1
mv "$folder/.job-$1" "$folder/job-$1.pdf"
)";

// Permissions are set after creating, because create_directories applies the process umask and the
// scheduler's user may need wider access than that leaves.
void make_folder(const std::string& path, fs::perms perms)
{
    fs::create_directories(path);
    fs::permissions(path, perms);
}

int job_number(const std::string& file)
{
    // The stem of ".../job-12.pdf" is "job-12"; skipping the four characters of "job-" leaves "12"
    // for atoi.
    const std::string name = fs::path(file).stem().string(); // "job-12"
    return std::atoi(name.c_str() + 4);
}

// Builds one printers.conf block, e.g. "<DefaultPrinter name>" … "</DefaultPrinter>" for the
// default queue. Accepting No is what makes the scheduler refuse every job sent to that queue.
std::string queue(const char* name, const std::string& device, bool accepting, bool is_default)
{
    const std::string tag = is_default ? "DefaultPrinter" : "Printer";
    return "<" + tag + " " + name + ">\nDeviceURI velmora:" + device + "\nState Idle\nAccepting "
           + (accepting ? "Yes" : "No") + "\nShared No\n</" + tag + ">\n";
}

} // namespace

std::string PrivateCups::missing()
{
    // Both are required because the scheduler runs the backend through cups-exec, reached via the
    // linked daemon folder.
    if (::access(cupsd, X_OK) != 0 || ::access((std::string(server_bin) + "/daemon/cups-exec").c_str(), X_OK) != 0)
        return std::string(cupsd) + " is not installed (Debian package cups-daemon)";
    return {};
}

PrivateCups::PrivateCups()
{
    // The scheduler's user (lp, when the tests run as root) must reach the
    // backend and the jobs' folder.
    fs::permissions(folder_.path(), fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec
                                        | fs::perms::others_read | fs::perms::others_exec);
    socket_ = folder_.file("cups.sock");
    jobs_folder_ = folder_.file("jobs");
    write_configuration();
    // The old value is noted before anything changes it, so the destructor can either restore it
    // or unset the variable.
    if (const char* server = std::getenv("CUPS_SERVER")) {
        had_server_ = true;
        previous_server_ = server;
    }
    // Started before setenv, so if start throws, the environment and libcups stay untouched.
    start();
    ::setenv("CUPS_SERVER", socket_.c_str(), 1);
    cupsSetServer(socket_.c_str()); // libcups keeps the server it found first
}

PrivateCups::~PrivateCups()
{
    stop();
    if (had_server_)
        ::setenv("CUPS_SERVER", previous_server_.c_str(), 1);
    else
        ::unsetenv("CUPS_SERVER");
    // With null, libcups drops the fixed server and goes back to its default choice, which then
    // reflects the restored environment.
    cupsSetServer(nullptr);
}

void PrivateCups::write_configuration() const
{
    // Read and search bits for group and others let the lp user traverse these folders when the
    // tests run as root.
    const fs::perms open_folder = fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec
                                  | fs::perms::others_read | fs::perms::others_exec;
    make_folder(folder_.file("conf"), open_folder);
    make_folder(folder_.file("bin/backend"), open_folder);
    make_folder(folder_.file("log"), open_folder);
    for (const char* name : {"cache", "state", "spool"})
        make_folder(folder_.file(name), open_folder);
    // Fully writable, because the backend runs as the scheduler's user and must create job files
    // here.
    make_folder(jobs_folder_, fs::perms::all);

    const std::string backend_file = folder_.write("bin/backend/velmora", backend);
    // The open_folder bits include execute, so the scheduler's user can run the script.
    fs::permissions(backend_file, open_folder);
    // The scheduler starts every backend through its helper cups-exec.
    fs::create_directory_symlink(std::string(server_bin) + "/daemon", folder_.file("bin/daemon"));

    // As root, cupsd switches to lp; for another user these lines are left out and it keeps
    // running as that user.
    const bool as_root = ::geteuid() == 0;
    std::string files = "ServerRoot " + folder_.file("conf") + "\nServerBin " + folder_.file("bin")
                        + "\nCacheDir " + folder_.file("cache") + "\nStateDir " + folder_.file("state")
                        + "\nRequestRoot " + folder_.file("spool") + "\nTempDir " + folder_.file("spool")
                        + "\nErrorLog " + folder_.file("log/error_log") + "\nAccessLog " + folder_.file("log/access_log")
                        + "\nPageLog " + folder_.file("log/page_log") + "\nPrintcap " + folder_.file("state/printcap")
                        + "\n";
    if (as_root)
        files += "User lp\nGroup lp\nSystemGroup root\n";
    folder_.write("conf/cups-files.conf", files);
    // The only listener is the socket path, so no network port is opened; the Location block lets
    // any client submit jobs.
    folder_.write("conf/cupsd.conf", "Listen " + socket_
                                         + "\nLogLevel info\nBrowsing No\nWebInterface No\nDefaultAuthType None\n"
                                           "<Location />\nOrder allow,deny\nAllow all\n</Location>\n");
    // All three queues share the jobs folder; only the first is the default, and the refusing
    // queue is written with Accepting No.
    folder_.write("conf/printers.conf", queue(queue_a, jobs_folder_, true, true) + queue(queue_b, jobs_folder_, true, false)
                                            + queue(refusing_queue, jobs_folder_, false, false));
}

void PrivateCups::start()
{
    const std::string conf = folder_.file("conf/cupsd.conf");
    const std::string files = folder_.file("conf/cups-files.conf");
    // -f keeps cupsd in the foreground as the spawned child, so pid_ names the scheduler itself
    // and waitpid can notice it ending.
    std::vector<std::string> args = {cupsd, "-f", "-c", conf, "-s", files};
    std::vector<char*> argv;
    for (std::string& arg : args)
        argv.push_back(arg.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // stdin is /dev/null; stdout goes to log/output, and stderr is duplicated onto it, so log()
    // sees both.
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    const std::string output = folder_.file("log/output");
    posix_spawn_file_actions_addopen(&actions, 1, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    const int failed = posix_spawn(&pid_, cupsd, &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (failed != 0) {
        pid_ = -1;
        // posix_spawn returns the error number itself rather than setting errno, hence
        // strerror(failed).
        throw std::runtime_error(std::string("cupsd cannot be started: ") + std::strerror(failed));
    }
    wait_until_listening();
}

void PrivateCups::wait_until_listening()
{
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // The struct is zeroed and at most size-1 bytes are copied, so the path always stays
    // terminated.
    std::strncpy(address.sun_path, socket_.c_str(), sizeof address.sun_path - 1);
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (std::chrono::steady_clock::now() < end) {
        int status = 0;
        // A child that has already exited is reaped here and reported with its log instead of
        // waiting out the 30 seconds.
        if (::waitpid(pid_, &status, WNOHANG) == pid_) {
            pid_ = -1;
            throw std::runtime_error("cupsd ended at start:\n" + log());
        }
        const int probe = ::socket(AF_UNIX, SOCK_STREAM, 0);
        // A successful connect means cupsd is accepting; the probe socket is closed every round so
        // no descriptors pile up.
        const bool listening = ::connect(probe, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
        ::close(probe);
        if (listening)
            return;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    // On timeout the still-running cupsd is ended before throwing, so no stray scheduler outlives
    // the failure.
    stop();
    throw std::runtime_error("cupsd does not listen on its socket:\n" + log());
}

void PrivateCups::stop()
{
    // pid_ is -1 after a failed start or an earlier stop, so the destructor after a test's own
    // stop() does nothing.
    if (pid_ <= 0)
        return;
    ::kill(pid_, SIGTERM);
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    int status = 0;
    // waitpid returns 0 while the child still runs; it gets ten seconds after SIGTERM.
    while (::waitpid(pid_, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > end) {
            ::kill(pid_, SIGKILL);
            ::waitpid(pid_, &status, 0);
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    pid_ = -1;
}

std::vector<std::string> PrivateCups::jobs() const
{
    std::vector<std::string> files;
    // Only .pdf files are counted; the backend's hidden ".job-N" files, still being written, are
    // skipped.
    for (const auto& entry : fs::directory_iterator(jobs_folder_))
        if (entry.path().extension() == ".pdf")
            files.push_back(entry.path().string());
    // Sorted numerically, so job-10 follows job-9, where a plain string sort would put it before.
    std::sort(files.begin(), files.end(),
              [](const std::string& a, const std::string& b) { return job_number(a) < job_number(b); });
    return files;
}

std::vector<std::string> PrivateCups::wait_for_jobs(std::size_t count, std::chrono::seconds limit) const
{
    const auto end = std::chrono::steady_clock::now() + limit;
    std::vector<std::string> files = jobs();
    // After the limit, whatever is present is returned; callers compare its size with the count
    // they wanted.
    while (files.size() < count && std::chrono::steady_clock::now() < end) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        files = jobs();
    }
    return files;
}

std::string PrivateCups::log() const
{
    std::string text;
    // Output comes first, then the error log; a missing file is skipped, e.g. when cupsd ended
    // before creating its error log.
    for (const char* name : {"log/output", "log/error_log"})
        if (fs::exists(folder_.file(name)))
            text += TestFolder::read(folder_.file(name));
    return text;
}

} // namespace velmora::test
