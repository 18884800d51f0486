/*
 * Starts programs directly with posix_spawn, never through a shell, and polls for their end
 * without blocking. split_command_line turns one command line into arguments for start_process.
 * quote_argument writes arguments that split back unchanged. process_ended reaps a finished child.
 * wait_for_process and run_and_wait build their loops on it.
 */
#include "ui/process.h"

#include <cerrno>
#include <csignal>
#include <filesystem>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

// The launcher's environment, handed to every child unchanged.
extern char** environ;

namespace ui {

std::vector<std::string> split_command_line(std::string_view command_line)
{
    std::vector<std::string> arguments;
    std::string current;
    bool in_argument = false;
    bool quoted = false;
    for (std::size_t i = 0; i < command_line.size(); ++i) {
        const char c = command_line[i];
        // An example: a\"b gives a"b and a\\b gives a\b, while a\x keeps its backslash as an
        // ordinary character.
        if (c == '\\' && i + 1 < command_line.size() && (command_line[i + 1] == '"' || command_line[i + 1] == '\\')) {
            current += command_line[++i];
            in_argument = true;
        } else if (c == '"') {
            quoted = !quoted;
            // Set so that "" on its own still yields one empty argument.
            in_argument = true;
        } else if ((c == ' ' || c == '\t') && !quoted) {
            if (in_argument)
                arguments.push_back(std::move(current));
            current.clear();
            in_argument = false;
        } else {
            current += c;
            in_argument = true;
        }
    }
    // Flushes the last argument; trailing blanks add nothing.
    if (in_argument)
        arguments.push_back(std::move(current));
    return arguments;
}

std::string quote_argument(std::string_view argument)
{
    // say "hi" becomes "say \"hi\"", which split_command_line reads back as one argument.
    std::string quoted = "\"";
    for (const char c : argument) {
        if (c == '"' || c == '\\')
            quoted += '\\';
        quoted += c;
    }
    return quoted + '"';
}

namespace {

// The spawn settings, released on every way out.
class SpawnSettings {
public:
    SpawnSettings()
    {
        posix_spawn_file_actions_init(&actions_);
        posix_spawnattr_init(&attributes_);
    }
    ~SpawnSettings()
    {
        posix_spawnattr_destroy(&attributes_);
        posix_spawn_file_actions_destroy(&actions_);
    }
    SpawnSettings(const SpawnSettings&) = delete;
    SpawnSettings& operator=(const SpawnSettings&) = delete;

    // The child starts with no blocked signals and every signal at its
    // default, whatever the launcher itself ignores or catches.
    bool reset_signals()
    {
        sigset_t none;
        sigset_t all;
        sigemptyset(&none);
        sigfillset(&all);
        // All three must succeed. The flags make posix_spawn apply the empty mask and the
        // defaults; without them both settings are ignored.
        return posix_spawnattr_setsigmask(&attributes_, &none) == 0 && posix_spawnattr_setsigdefault(&attributes_, &all) == 0
            && posix_spawnattr_setflags(&attributes_, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF) == 0;
    }
    bool change_folder(const std::string& folder)
    {
        // An empty folder adds no change of folder.
        return folder.empty() || posix_spawn_file_actions_addchdir_np(&actions_, folder.c_str()) == 0;
    }
    // Closes descriptors 3 and upward in the child, keeping 0, 1 and 2.
    bool close_other_files() { return posix_spawn_file_actions_addclosefrom_np(&actions_, STDERR_FILENO + 1) == 0; }

    const posix_spawn_file_actions_t* actions() const { return &actions_; }
    const posix_spawnattr_t* attributes() const { return &attributes_; }

private:
    posix_spawn_file_actions_t actions_;
    posix_spawnattr_t attributes_;
};

// The program's path as the caller sees it, so that changing into the start
// folder does not change which program runs.
std::string program_path(const std::string& program)
{
    if (program.empty() || program.front() == '/')
        return program;
    std::error_code error;
    const auto absolute = std::filesystem::absolute(program, error);
    // If that fails, the relative path stays and is later resolved against the child's folder.
    return error ? program : absolute.string();
}

int exit_status(int status)
{
    if (WIFEXITED(status))
        return WEXITSTATUS(status);
    // SIGKILL (9) gives 137.
    if (WIFSIGNALED(status))
        return 128 + WTERMSIG(status);
    return -1;
}

} // namespace

int start_process(const std::vector<std::string>& arguments, const std::string& folder)
{
    // No program name: nothing to start.
    if (arguments.empty() || arguments.front().empty())
        return -1;
    SpawnSettings settings;
    if (!settings.reset_signals() || !settings.change_folder(folder) || !settings.close_other_files())
        return -1;
    // Resolved in the caller's folder before the child changes into folder.
    const std::string program = program_path(arguments.front());
    std::vector<char*> argv;
    // One slot more for the null pointer that ends argv.
    argv.reserve(arguments.size() + 1);
    for (const auto& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    pid_t pid = -1;
    // A nonzero return is an error number. posix_spawn does not search PATH, unlike posix_spawnp.
    if (posix_spawn(&pid, program.c_str(), settings.actions(), settings.attributes(), argv.data(), environ) != 0)
        return -1;
    return pid;
}

std::optional<int> process_ended(int pid)
{
    for (;;) {
        int status = 0;
        // WNOHANG returns 0 at once while the child runs, and the pid once it has ended and been
        // reaped.
        const pid_t answer = ::waitpid(pid, &status, WNOHANG);
        if (answer == pid)
            return exit_status(status);
        if (answer == 0)
            return std::nullopt;
        // Interrupted by a signal: ask again. Any other error, such as a pid that is no child of
        // ours, gives -1.
        if (errno != EINTR)
            return -1;
    }
}

int wait_for_process(int pid, const std::function<void()>& between_polls)
{
    for (;;) {
        if (const auto status = process_ended(pid))
            return *status;
        // The callback runs only while the child is still running, once per poll.
        if (between_polls)
            between_polls();
        std::this_thread::sleep_for(process_poll_interval);
    }
}

int run_and_wait(std::string_view command_line, const std::function<void()>& between_polls)
{
    // An empty or all-blank line gives no arguments, so start_process returns -1.
    const int pid = start_process(split_command_line(command_line));
    return pid < 0 ? -1 : wait_for_process(pid, between_polls);
}

} // namespace ui
