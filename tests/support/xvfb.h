// Test support: a private Xvfb server.
#ifndef ORVENA_TESTS_XVFB_H
#define ORVENA_TESTS_XVFB_H

#include <sys/types.h>

#include <string>

// Xvfb on a display number it picks itself (-displayfd), so tests can run side by side.
class xvfb {
  public:
    explicit xvfb(int width = 1280, int height = 1024);
    ~xvfb();
    xvfb(const xvfb&) = delete;
    xvfb& operator=(const xvfb&) = delete;

    const std::string& display() const { return display_; }  // ":N"

  private:
    pid_t pid_ = -1;
    std::string display_;
};

#endif
