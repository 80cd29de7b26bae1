// Test support: child processes with piped output, and what starting one shares with starting
// the X server.
#include "process.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>

// Reads errno when the exception is built, so callers must call it before anything else can change
// errno. spawn_tied sets errno from the child's report first.
void fail(const std::string& what) { throw std::runtime_error(what + ": " + std::strerror(errno)); }

int remaining_ms(clock_type::time_point deadline)
{
    // Clamped at 0 because a negative timeout would make poll wait with no limit. A past deadline
    // then makes poll return at once.
    const auto left =
        std::chrono::duration_cast<milliseconds>(deadline - clock_type::now()).count();
    return left > 0 ? static_cast<int>(left) : 0;
}

// Reads what is there on fd into text; false at end of file.
bool read_some(int fd, std::string& text)
{
    char buf[4096];
    const ssize_t n = read(fd, buf, sizeof buf);
    if (n > 0) {
        text.append(buf, static_cast<std::size_t>(n));
        return true;
    }
    // Returns false both at end of file (n == 0) and on errors other than EINTR and EAGAIN. Those
    // two count as still open with nothing read.
    return n < 0 && (errno == EINTR || errno == EAGAIN);
}

std::vector<std::string>
environment_with(const std::map<std::string, std::optional<std::string>>& changes)
{
    std::vector<std::string> result;
    // Inherited entries whose name appears in changes are dropped. A name mapped to a value is
    // appended again with that value, while a name mapped to nullopt is left out entirely. For
    // example, {"DISPLAY": ":99"} replaces any inherited DISPLAY with "DISPLAY=:99".
    for (char** e = environ; *e != nullptr; ++e) {
        const std::string entry = *e;
        const std::string name = entry.substr(0, entry.find('='));
        if (changes.count(name) == 0) {
            result.push_back(entry);
        }
    }
    for (const auto& [name, value] : changes) {
        if (value) {
            result.push_back(name + "=" + *value);
        }
    }
    return result;
}

// The pointers point into strings' own buffers, so they are valid only while strings lives
// unchanged. The final null ends the list, as exec requires.
std::vector<char*> pointers(std::vector<std::string>& strings)
{
    std::vector<char*> result;
    result.reserve(strings.size() + 1);
    for (std::string& s : strings) {
        result.push_back(s.data());
    }
    result.push_back(nullptr);
    return result;
}

// Between fork and exec only calls that are safe there; an exec that fails sends its errno back
// through a pipe that a successful exec closes.
pid_t spawn_tied(std::vector<std::string> args, std::vector<std::string> envs,
                 const std::vector<child_descriptor>& descriptors)
{
    // args and envs are the function's own copies, and they outlive the exec. Building both
    // pointer arrays before fork means the child allocates nothing.
    const std::vector<char*> argv = pointers(args);
    const std::vector<char*> envp = pointers(envs);
    int report[2];
    // Close-on-exec on the report pipe means a successful exec closes the child's write end. The
    // parent's read then sees end of file (n == 0).
    if (pipe2(report, O_CLOEXEC) != 0) {
        fail("pipe");
    }
    // Taken before fork so the child can compare it with getppid.
    const pid_t parent = getpid();
    const pid_t pid = fork();
    if (pid < 0) {
        fail("fork");
    }
    if (pid == 0) {
        // A parent gone before this line would not signal: then the child is an orphan already.
        if (prctl(PR_SET_PDEATHSIG, SIGKILL) != 0 || getppid() != parent) {
            _exit(127);
        }
        // Descriptors are applied in list order. An entry with neither a source nor a path closes
        // its target.
        for (const child_descriptor& d : descriptors) {
            if (d.source < 0 && d.path == nullptr) {
                close(d.target);
                continue;
            }
            // dup2 leaves the target without close-on-exec, so the new 1 and 2 survive exec while
            // the pipe originals, opened with O_CLOEXEC, close.
            const int from = d.source >= 0 ? d.source : open(d.path, d.flags);
            if (from < 0 || dup2(from, d.target) < 0) {
                _exit(127);
            }
            // Only a descriptor opened here from a path is closed after duplication; a given
            // source is left to its own flags.
            if (d.source < 0) {
                close(from);
            }
        }
        execvpe(argv[0], argv.data(), envp.data());
        const int error = errno;
        (void)!write(report[1], &error, sizeof error);
        _exit(127);
    }
    // The parent's write end must be closed, or the read below could never see end of file.
    close(report[1]);
    int error = 0;
    ssize_t n = 0;
    do {
        n = read(report[0], &error, sizeof error);
    } while (n < 0 && errno == EINTR);
    close(report[0]);
    // Data on the pipe means exec failed. The child has already called _exit, so it is reaped
    // before errno is restored for fail.
    if (n > 0) {
        waitpid(pid, nullptr, 0);
        errno = error;
        fail("cannot start " + args[0]);
    }
    return pid;
}

child_process::child_process(const std::vector<std::string>& argv,
                             const std::map<std::string, std::optional<std::string>>& env,
                             const std::vector<int>& closed)
{
    int out[2];
    int err[2];
    // Both pipes are close-on-exec; the child's write ends reach descriptors 1 and 2 only through
    // dup2.
    if (pipe2(out, O_CLOEXEC) != 0 || pipe2(err, O_CLOEXEC) != 0) {
        fail("pipe");
    }
    out_fd_ = out[0];
    err_fd_ = err[0];
    // Those closed come last, so that no descriptor opened on the way takes their numbers.
    std::vector<child_descriptor> descriptors = {
        {1, out[1], nullptr, 0}, {2, err[1], nullptr, 0}, {0, -1, "/dev/null", O_RDONLY}};
    for (const int fd : closed) {
        descriptors.push_back({fd, -1, nullptr, 0});
    }
    try {
        pid_ = spawn_tied(argv, environment_with(env), descriptors);
    } catch (...) {
        close(out[1]);
        close(err[1]);
        throw;
    }
    // Closing the parent's copies of the write ends lets the read ends reach end of file once the
    // child's copies are gone.
    close(out[1]);
    close(err[1]);
    // The pidfd becomes readable when the child exits, which wait polls for.
    pidfd_ = static_cast<int>(syscall(SYS_pidfd_open, pid_, 0));
    if (pidfd_ < 0) {
        fail("pidfd_open");
    }
    // Only stderr is made non-blocking, because read_line reads it only when poll flags it. Stdout
    // stays blocking until drain.
    fcntl(err_fd_, F_SETFL, O_NONBLOCK);
}

child_process::~child_process()
{
    // If the child was never waited for, it is killed and reaped so that it does not outlive the
    // object.
    if (!status_ && pid_ > 0) {
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
    }
    for (int fd : {out_fd_, err_fd_, pidfd_}) {
        if (fd >= 0) {
            close(fd);
        }
    }
}

std::optional<std::string> child_process::read_line(milliseconds timeout)
{
    const auto deadline = clock_type::now() + timeout;
    for (;;) {
        // Lines already buffered are served first, so several lines from one read come back one
        // per call.
        const std::size_t newline = out_.find('\n');
        if (newline != std::string::npos) {
            std::string line = out_.substr(0, newline);
            out_.erase(0, newline + 1);
            return line;
        }
        pollfd p[2] = {{out_fd_, POLLIN, 0}, {err_fd_, POLLIN, 0}};
        const int ready = poll(p, 2, remaining_ms(deadline));
        // On timeout or a poll error, any partial line stays in out_ for the next call.
        if (ready <= 0) {
            return std::nullopt;
        }
        if ((p[1].revents & POLLIN) != 0) {
            read_some(err_fd_, err_);  // keep the child from blocking on a full pipe
        }
        // A hang-up with nothing left makes read return 0, which ends the stream for the caller.
        if ((p[0].revents & (POLLIN | POLLHUP)) != 0 && !read_some(out_fd_, out_)) {
            return std::nullopt;
        }
    }
}

void child_process::drain(milliseconds timeout)
{
    const auto deadline = clock_type::now() + timeout;
    bool out_open = true;
    bool err_open = true;
    // Non-blocking reads let drain run after exit without stalling on a pipe that another process
    // still holds open.
    fcntl(out_fd_, F_SETFL, O_NONBLOCK);
    while (out_open || err_open) {
        // poll ignores a negative descriptor, so a stream that has ended drops out of the set.
        pollfd p[2] = {{out_open ? out_fd_ : -1, POLLIN, 0}, {err_open ? err_fd_ : -1, POLLIN, 0}};
        if (poll(p, 2, remaining_ms(deadline)) <= 0) {
            return;
        }
        if ((p[0].revents & (POLLIN | POLLHUP)) != 0) {
            out_open = read_some(out_fd_, out_);
        }
        if ((p[1].revents & (POLLIN | POLLHUP)) != 0) {
            err_open = read_some(err_fd_, err_);
        }
    }
}

std::optional<int> child_process::wait(milliseconds timeout)
{
    // The status is cached, so a second wait returns it without calling waitpid again.
    if (status_) {
        return status_;
    }
    const auto deadline = clock_type::now() + timeout;
    pollfd p = {pidfd_, POLLIN, 0};
    // Once the pidfd is readable the child has exited, so the waitpid below returns without
    // blocking.
    if (poll(&p, 1, remaining_ms(deadline)) <= 0) {
        return std::nullopt;
    }
    int status = 0;
    waitpid(pid_, &status, 0);
    status_ = status;
    // Allows the time left plus 1000 ms to collect what the child wrote before exiting; with no
    // time left, drain still gets 1 s.
    drain(milliseconds(remaining_ms(deadline) + 1000));
    return status_;
}
