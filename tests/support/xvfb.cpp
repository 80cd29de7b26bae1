// Test support: a private Xvfb server on a display number it picks itself.
#include "xvfb.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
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
    // The write end goes to the server as descriptor 3; it writes its display number there.
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], 3);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    std::vector<std::string> args = {
        "Xvfb",      "-displayfd", "3",
        "-screen",   "0",          std::to_string(width) + "x" + std::to_string(height) + "x24",
        "-nolisten", "tcp",        "-noreset"};
    std::vector<char*> argv = pointers(args);
    // The server's own GLX must not follow the driver chosen for the program under test:
    // zink, for one, cannot serve it.
    std::vector<std::string> envs = environment_with({{"GALLIUM_DRIVER", std::nullopt},
                                                      {"MESA_LOADER_DRIVER_OVERRIDE", std::nullopt},
                                                      {"LIBGL_ALWAYS_SOFTWARE", std::nullopt}});
    const int rc =
        posix_spawnp(&pid_, "Xvfb", &actions, nullptr, argv.data(), pointers(envs).data());
    posix_spawn_file_actions_destroy(&actions);
    close(fds[1]);
    if (rc != 0) {
        close(fds[0]);
        errno = rc;
        fail("cannot start Xvfb");
    }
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
