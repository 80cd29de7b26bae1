// Orvena's entry: GLUT, the window, the start values, the callbacks and the event loop.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "app/desktop.h"
#include "app/extras.h"
#include "app/gl.h"
#include "app/orvena.h"
#include "app/streams.h"
#include "input/input.h"
#include "render/render.h"
#if defined(_WIN32)
#include "app/windows.h"
#endif

namespace {

bool display_open = false;

// GLUT ends the process itself when it cannot open the display, with a terse message of its
// own; this adds what the user can do about it.
void explain_missing_display()
{
    if (!display_open) {
        std::fputs("orvena: no window could be opened: run it in a desktop session, over ssh -X, "
                   "or under Xvfb, with DISPLAY set or GLUT's -display option.\n",
                   stderr);
    }
}

void print_usage()
{
    std::fputs("Usage: orvena [lesson option]... [GLUT option]...\n"
               "       orvena --help | --version\n"
               "Shows how the moment a light's position is handed to OpenGL decides how the\n"
               "light moves as the eye moves.\n"
               "\n"
               "Keys:\n",
               stdout);
    write_key_help(stdout);
    std::fputs("\n"
               "Lesson options, each left out the program's start; Ctrl+L copies the command\n"
               "that opens the frame on screen:\n",
               stdout);
    write_option_help(stdout);
    std::fputs("  For example: orvena --mode=viewpoint --eye=0,0,5 --paused --calls --world-view\n"
               "\n"
               "GLUT's common options:\n"
#if defined(_WIN32)
               "  -geometry WxH+X+Y    the window's size and place, instead of 500x500+100+100:\n"
               "                       X+Y is the frame's outer corner, WxH the drawing area\n"
               "  -gldebug             report OpenGL errors after every frame\n"
               "  -iconic              start with the window minimised\n"
               "  -display DEVICE      a Windows display device, such as \\\\.\\DISPLAY1\n"
               "  -direct, -indirect and -sync are X11's: taken, and doing nothing here\n"
               "\n"
               "More in README.txt, beside orvena.exe.\n",
#else
               "  -display DISPLAY     the X display to open, instead of $DISPLAY\n"
               "  -geometry WxH+X+Y    the window's size and place, instead of 500x500+100+100\n"
               "  -gldebug             report OpenGL errors after every frame\n"
               "  -direct, -indirect   insist on a direct, or ask for an indirect, GL context\n"
               "  -iconic              start with the window iconified\n"
               "  -sync                make the X connection synchronous\n"
               "\n"
               "More in man 6 orvena.\n",
#endif
               stdout);
}

// GLUT's options that take a value: glutInit ends the program where one has none, with a line
// of its own and before any display is open.
const struct {
    const char* name;
    const char* form;
} glut_valued_options[] = {{"-display", "-display DISPLAY"}, {"-geometry", "-geometry WxH+X+Y"}};

// The line that names a GLUT option given last without its value; "" where there is none.
std::string option_without_value(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i) {
        for (const auto& option : glut_valued_options) {
            if (std::strcmp(argv[i], option.name) == 0) {
                if (i + 1 == argc) {
                    return std::string("orvena: ") + option.name + " needs a value, as " +
                           option.form + "\n";
                }
                ++i;
            }
        }
    }
    return "";
}

// Whether -geometry gives a size, WxH, and not a place alone, +X+Y: freeglut then sets the
// window's size to what its parse left in its variables, which is garbage.
bool geometry_gives_size(int argc, char** argv)
{
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::strcmp(argv[i], "-geometry") == 0) {
            const char* value = argv[i + 1] + (argv[i + 1][0] == '=' ? 1 : 0);
            return *value != '+' && *value != '-';
        }
    }
    return true;
}

}  // namespace

int main(int argc, char** argv)
{
    const bool output_closed = open_closed_streams();
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--help") == 0) {
            print_usage();
            return finish_writing(output_closed);
        }
        if (std::strcmp(argv[i], "--version") == 0) {
            std::puts("orvena " ORVENA_VERSION);
            return finish_writing(output_closed);
        }
    }
    const std::string missing = option_without_value(argc, argv);
    if (!missing.empty()) {
        std::fputs(missing.c_str(), stderr);
        return 2;
    }
    if (!take_lesson(argc, argv)) {
        return 2;
    }
#if defined(_WIN32)
    ignore_x_display_variable();
#endif
    std::atexit(explain_missing_display);
    // The window's size and place are given before glutInit, so that GLUT's -geometry option,
    // which glutInit reads, can change them.
    glutInitWindowPosition(START_WINDOW_X, START_WINDOW_Y);
    ask_lesson_window();
    const bool sized = geometry_gives_size(argc, argv);
    glutInit(&argc, argv);
    if (!sized) {
        ask_lesson_window();
    }
    display_open = true;
    watch_for_exit();
    // glutInit takes its own options out of argv; anything left is a mistake, such as a
    // mistyped option, which would otherwise be ignored without a word.
    if (argc > 1) {
        std::fprintf(stderr, "orvena: unknown argument '%s'; see orvena --help\n", argv[1]);
        return 2;
    }
    glutInitDisplayMode(GLUT_RGB | GLUT_DOUBLE | GLUT_DEPTH);
    widen_lesson_window();
    make_menu();
    glutCreateWindow("Orvena");
    watch_the_display();
    name_the_window();
    init();
    glutKeyboardFunc(keyboard);
    glutWMCloseFunc(window_closed);
    glutDisplayFunc(display);
    glutReshapeFunc(reshape);
    glutTimerFunc(static_cast<unsigned>(timer_ms), timer, 0);
    start_teaching();
    glutMainLoop();
    return 0;
}
