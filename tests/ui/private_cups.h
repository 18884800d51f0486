#pragma once

#include "tests/support/test_folder.h"

#include <chrono>
#include <string>
#include <sys/types.h>
#include <vector>

namespace velmora::test {

// A CUPS scheduler of the test's own: its own configuration, spool and log
// folders and a socket in a fresh folder, no port, nothing of the machine's
// printing touched. It has three raw queues (no driver, so nothing marks them
// as colour printers): "Velmora_A" (the default) and "Velmora_B" accept jobs,
// and a backend writes each job to a file of its own; "Velmora_abgelehnt"
// refuses every job. The scheduler runs as long as the object, started and
// ended by its process id; the program finds it through CUPS_SERVER.
class PrivateCups {
public:
    static constexpr const char* queue_a = "Velmora_A";
    static constexpr const char* queue_b = "Velmora_B";
    static constexpr const char* refusing_queue = "Velmora_abgelehnt";

    // Why the tests cannot run here (no cupsd installed), or empty.
    static std::string missing();

    PrivateCups();  // throws std::runtime_error with the scheduler's log when it does not come up
    ~PrivateCups(); // ends the scheduler and points CUPS_SERVER back where it was
    PrivateCups(const PrivateCups&) = delete;
    PrivateCups& operator=(const PrivateCups&) = delete;

    const std::string& socket() const { return socket_; }

    // The files of the jobs printed so far, in the order of their job numbers.
    std::vector<std::string> jobs() const;
    // Waits until at least count jobs have been written; the jobs then.
    std::vector<std::string> wait_for_jobs(std::size_t count,
                                           std::chrono::seconds limit = std::chrono::seconds(30)) const;

    // Ends the scheduler now, as when it goes away while the program runs.
    void stop();

    // What the scheduler wrote to its output and error log, for failure messages.
    std::string log() const;

private:
    void write_configuration() const;
    void start();
    void wait_until_listening();

    TestFolder folder_;
    std::string socket_;
    std::string jobs_folder_;
    std::string previous_server_;
    bool had_server_ = false;
    pid_t pid_ = -1;
};

} // namespace velmora::test
