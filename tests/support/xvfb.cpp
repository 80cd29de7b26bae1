// Test support: a private Xvfb server on a display number it picks itself.
#include "xvfb.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <stdexcept>

#include "process.h"

xvfb::xvfb(int width, int height)
{
    int fds[2];
    if (pipe2(fds, O_CLOEXEC) != 0) {
        fail("pipe");
    }
    std::vector<std::string> args = {
        "Xvfb",      "-displayfd", "3",
        "-screen",   "0",          std::to_string(width) + "x" + std::to_string(height) + "x24",
        "-nolisten", "tcp",        "-noreset"};
    // The server's own GLX must not follow the driver chosen for the program under test:
    // zink, for one, cannot serve it.
    std::vector<std::string> envs = environment_with({{"GALLIUM_DRIVER", std::nullopt},
                                                      {"MESA_LOADER_DRIVER_OVERRIDE", std::nullopt},
                                                      {"LIBGL_ALWAYS_SOFTWARE", std::nullopt}});
    // The write end goes to the server as descriptor 3; it writes its display number there.
    try {
        pid_ = spawn_tied(args, envs,
                          {{3, fds[1], nullptr, 0},
                           {0, -1, "/dev/null", O_RDONLY},
                           {1, -1, "/dev/null", O_WRONLY},
                           {2, -1, "/dev/null", O_WRONLY}});
    } catch (...) {
        close(fds[0]);
        close(fds[1]);
        throw;
    }
    close(fds[1]);
    std::string number;
    const auto deadline = clock_type::now() + std::chrono::seconds(30);
    while (number.find('\n') == std::string::npos) {
        pollfd p = {fds[0], POLLIN, 0};
        if (poll(&p, 1, remaining_ms(deadline)) <= 0 || !read_some(fds[0], number)) {
            close(fds[0]);
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
            throw std::runtime_error("Xvfb did not report a display number");
        }
    }
    close(fds[0]);
    display_ = ":" + number.substr(0, number.find('\n'));
}

xvfb::~xvfb()
{
    kill(pid_, SIGTERM);
    waitpid(pid_, nullptr, 0);
}
