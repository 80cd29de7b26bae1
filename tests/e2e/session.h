// One run of the real program on an X server of its own, for the end-to-end tests: the
// server, a client that types and looks, and the program with its window found and focused.
#ifndef ORVENA_TESTS_E2E_SESSION_H
#define ORVENA_TESTS_E2E_SESSION_H

#include <sys/wait.h>

#include <cstdlib>
#include <iostream>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "x_client.h"
#include "xvfb.h"

// What ends a console line before its newline: a Windows program's standard output is in text
// mode, so every "\n" it prints arrives as "\r\n".
#if defined(ORVENA_LAUNCHER)
const std::string LINE_END = "\r";
#else
const std::string LINE_END;
#endif

// ORVENA_LAUNCHER, where a build defines it, runs the program: for the Windows build, wine in a
// Wine session of its own.
inline std::vector<std::string> program_command(const std::vector<std::string>& args)
{
#if defined(ORVENA_LAUNCHER)
    std::vector<std::string> command = {ORVENA_LAUNCHER, ORVENA_BINARY};
#else
    std::vector<std::string> command = {ORVENA_BINARY};
#endif
    command.insert(command.end(), args.begin(), args.end());
    return command;
}

inline environment_changes with_display(environment_changes env, const std::string& display)
{
    env.emplace("DISPLAY", display);
    return env;
}

struct session {
    // DISPLAY names the private server unless env says otherwise.
    explicit session(const std::vector<std::string>& args = {}, const environment_changes& env = {})
        : program(program_command(args), with_display(env, server.display()))
    {
    }

    // Types c and returns the console line that came for it.
    std::optional<std::string> line_for(char c)
    {
        x.type(c);
        return program.read_line(patience);
    }

    // Sends Escape and waits for the end; true if the program exited with status 0.
    bool escape_exits_cleanly()
    {
        x.type('\x1b');
        const std::optional<int> status = program.wait(patience);
        return status && WIFEXITED(*status) && WEXITSTATUS(*status) == 0;
    }

    // Waits for the program's window. Where none comes, says on standard error what there was
    // instead: the failure that follows cannot.
    unsigned long find_window()
    {
        const unsigned long found = x.wait_for_window("Orvena", patience);
        if (found == 0) {
            const std::optional<int> status = program.wait(milliseconds(0));
            std::cerr << "No window titled Orvena came. The program "
                      << (!status ? std::string("still runs")
                          : WIFEXITED(*status)
                              ? "ended with status " + std::to_string(WEXITSTATUS(*status))
                              : "ended by signal " + std::to_string(WTERMSIG(*status)))
                      << "; its standard error: \"" << program.err() << "\"\nTop-level windows:\n"
                      << x.top_level_windows() << "Its processes and Wine's:\n";
            std::system("ps -eo pid,ppid,etimes,stat,args | grep -iE 'orvena|wine|[.]exe' | "
                        "grep -v grep >&2");
        }
        return found;
    }

    xvfb server;
    x_client x{server.display()};
    child_process program;
    unsigned long window = find_window();
};

#endif
