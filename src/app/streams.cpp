// Standard streams closed at the start, and errors writing to them.
#include "app/streams.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#if !defined(_WIN32)
#include <fcntl.h>
#include <unistd.h>
#endif

bool open_closed_streams()
{
#if defined(_WIN32)
    return false;
#else
    bool output_closed = false;
    for (int fd = 0; fd <= 2; ++fd) {
        if (fcntl(fd, F_GETFD) == -1 && errno == EBADF) {
            // The lowest descriptor free is this one.
            const int opened = open("/dev/null", O_RDWR);
            output_closed = output_closed || (fd == 1 && opened == 1);
        }
    }
    return output_closed;
#endif
}

int finish_writing(bool output_was_closed)
{
    if (output_was_closed) {
        errno = EBADF;
    } else if (std::fflush(stdout) == 0 && std::ferror(stdout) == 0) {
        return 0;
    }
    std::fprintf(stderr, "orvena: write error: %s\n", std::strerror(errno));
    return 1;
}
