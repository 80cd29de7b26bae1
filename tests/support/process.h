// Test support: child processes whose output the test reads, and the patience of every wait.
#ifndef ORVENA_TESTS_PROCESS_H
#define ORVENA_TESTS_PROCESS_H

#include <sys/types.h>

#include <chrono>
#include <map>
#include <optional>
#include <string>
#include <vector>

using std::chrono::milliseconds;
using clock_type = std::chrono::steady_clock;
using clock_type_deadline = clock_type::time_point;

// How long a test waits for what it waits for: generous for a loaded machine; every wait ends as
// soon as what it waits for comes.
inline const milliseconds patience(20000);

using environment_changes = std::map<std::string, std::optional<std::string>>;

// A child process whose standard output and error are pipes read by the test.
class child_process {
  public:
    // Starts argv[0] (a path) with the environment changed by env: a value sets a variable,
    // an empty optional removes it. The standard descriptors in closed start closed, as a
    // launcher may hand them over.
    child_process(const std::vector<std::string>& argv, const environment_changes& env = {},
                  const std::vector<int>& closed = {});
    ~child_process();
    child_process(const child_process&) = delete;
    child_process& operator=(const child_process&) = delete;

    pid_t pid() const { return pid_; }

    // The next line of standard output, without its newline, or nothing if none came in time
    // or the output ended.
    std::optional<std::string> read_line(milliseconds timeout);

    // Waits for the process to end and reads the rest of both outputs. The status is as
    // from waitpid, or nothing if it did not end in time.
    std::optional<int> wait(milliseconds timeout);

    const std::string& out() const { return out_; }  // unread standard output, after wait
    const std::string& err() const { return err_; }  // all of standard error, after wait

  private:
    void drain(milliseconds timeout);

    pid_t pid_ = -1;
    int out_fd_ = -1;
    int err_fd_ = -1;
    int pidfd_ = -1;
    std::optional<int> status_;
    std::string out_;
    std::string err_;
};

// What starting a child shares with starting the X server: this process's environment changed
// by changes, a vector's strings as the char* array that exec takes, the milliseconds left
// until a deadline, a read of what a pipe holds (false at its end), and an error with errno's
// words.
std::vector<std::string> environment_with(const environment_changes& changes);
std::vector<char*> pointers(std::vector<std::string>& strings);

// A descriptor of a child: target made a copy of source, or where source is -1, path opened
// with flags, or where path is null as well, closed.
struct child_descriptor {
    int target;
    int source;
    const char* path;
    int flags;
};

// Starts args[0] with the environment and descriptors given, looked for in PATH where it has no
// slash. The child dies with the thread that started it, so that a test that crashes, is killed
// by ctest's timeout or by Ctrl+C takes its X servers and programs with it. Throws if it cannot
// be started.
pid_t spawn_tied(std::vector<std::string> args, std::vector<std::string> envs,
                 const std::vector<child_descriptor>& descriptors);
int remaining_ms(clock_type_deadline deadline);
bool read_some(int fd, std::string& text);
[[noreturn]] void fail(const std::string& what);

#endif
