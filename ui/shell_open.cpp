/*
 * Starts programs for files without any shell. find_program looks a name up in PATH, and
 * ShellOpener::open makes the file path absolute, then either runs the file directly with its
 * split parameters or hands it to the opener program. Started process ids are kept until
 * process_ended reports them finished, which is checked at each open and at destruction. Nothing
 * waits for a running process.
 */
#include "ui/shell_open.h"

#include "ui/process.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace ui {

namespace {

std::string absolute_path(const std::string& path)
{
    std::error_code error;
    const auto absolute = std::filesystem::absolute(path, error);
    // When the path cannot be made absolute, it is used as given.
    return error ? path : absolute.lexically_normal().string();
}

bool is_executable_file(const std::string& path)
{
    struct stat info {};
    // Only a regular file with execute permission for this process counts, so a folder is never
    // run but goes to the opener.
    return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) && ::access(path.c_str(), X_OK) == 0;
}

bool exists(const std::string& path)
{
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0;
}

} // namespace

std::string find_program(const std::string& program)
{
    if (program.find('/') != std::string::npos)
        return is_executable_file(program) ? program : std::string();
    // An unset PATH counts as empty and finds nothing. The loop runs once past the last ":" so
    // that the final entry is tried: "/bin:/usr/bin" tries /bin, then /usr/bin.
    const char* path = std::getenv("PATH");
    std::string folders = path ? path : "";
    std::size_t start = 0;
    while (start <= folders.size()) {
        const std::size_t end = std::min(folders.find(':', start), folders.size());
        const std::string folder = folders.substr(start, end - start);
        // An empty entry would mean the current folder: never look there.
        if (!folder.empty() && folder.front() == '/') {
            // Relative entries such as "bin" are skipped as well as empty ones, and the first
            // executable match wins.
            const std::string candidate = folder + "/" + program;
            if (is_executable_file(candidate))
                return candidate;
        }
        start = end + 1;
    }
    return {};
}

ShellOpener::ShellOpener(std::string opener) : opener_(std::move(opener)) {}

ShellOpener::~ShellOpener() { reap_ended(); }

void ShellOpener::reap_ended()
{
    // Ended processes are dropped from running_; those still running stay listed.
    std::erase_if(running_, [](int pid) { return process_ended(pid).has_value(); });
}

ShellResult ShellOpener::open(const std::string& file, const std::string& parameters, const std::string& folder)
{
    reap_ended();
    if (file.empty())
        return ShellResult::not_found;
    // With folder "work", current folder /home/u and file "a.txt", the target is
    // /home/u/work/a.txt; an absolute file ignores the folder.
    const std::string work_folder = folder.empty() ? std::string() : absolute_path(folder);
    // Always a full path: a file name that begins with "-" must not be
    // taken as an option by the program that opens it.
    const std::string target
        = absolute_path(file.front() == '/' || work_folder.empty() ? file : work_folder + "/" + file);
    if (!exists(target))
        return ShellResult::not_found;

    std::vector<std::string> arguments;
    if (is_executable_file(target)) {
        arguments.push_back(target);
        for (auto& parameter : split_command_line(parameters))
            arguments.push_back(std::move(parameter));
    } else {
        // The opener is looked up again on each call, and the parameters are not passed to it.
        const std::string opener = find_program(opener_);
        if (opener.empty())
            return ShellResult::no_program;
        arguments = {opener, target};
    }
    // A negative pid means nothing was started, which is reported the same way as a missing
    // opener.
    const int pid = start_process(arguments, work_folder);
    if (pid < 0)
        return ShellResult::no_program;
    running_.push_back(pid);
    return ShellResult::started;
}

} // namespace ui
