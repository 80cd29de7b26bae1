// orvena_key_list: the program's list of keys and mouse buttons, from the same table that
// --help, the key panel and the menu walk, for documents made at build time.
//   orvena_key_list --man          the manual page's tagged paragraphs
//   orvena_key_list --man-options  the manual page's paragraphs of the lesson's options
//   orvena_key_list --text         the lines of --help
//   orvena_key_list --text-options --help's lines of the lesson's options
#include <cstdio>
#include <cstring>

#include "app/extras.h"
#include "teaching/common/commands.h"
#include "teaching/lesson/lesson.h"

int main(int argc, char** argv)
{
    if (argc == 2 && std::strcmp(argv[1], "--man") == 0) {
        write_key_list_man(stdout);
        return 0;
    }
    if (argc == 2 && std::strcmp(argv[1], "--man-options") == 0) {
        write_option_list_man(stdout);
        return 0;
    }
    if (argc == 2 && std::strcmp(argv[1], "--text-options") == 0) {
        write_option_help(stdout);
        return 0;
    }
    if (argc == 2 && std::strcmp(argv[1], "--text") == 0) {
        write_key_help(stdout);
        return 0;
    }
    std::fputs("usage: orvena_key_list --man | --man-options | --text | --text-options\n", stderr);
    return 2;
}
