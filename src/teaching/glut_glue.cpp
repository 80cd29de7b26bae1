// The teaching parts in GLUT's callbacks: each passes its event to the events' functions, asks
// the desktop to follow what they changed, and asks for a frame where the picture changes. The
// display callback draws the frame and keeps it as the frame on screen.
#include <cstdio>
#include <string>

#include "app/desktop.h"
#include "app/extras.h"
#include "app/gl.h"
#include "app/orvena.h"
#include "input/input.h"
#include "teaching/common/commands.h"
#include "teaching/common/state.h"
#include "teaching/common/window_sizes.h"
#include "teaching/desktop/clipboard.h"
#include "teaching/desktop/window_place.h"
#include "teaching/events/keys.h"
#include "teaching/events/mouse.h"
#include "teaching/lesson/lesson.h"
#include "teaching/shaders/shader_cubes.h"
#include "teaching/window/copies.h"
#include "teaching/window/drawing.h"

static_assert(GLUT_KEY_F1 == KEY_F1 && GLUT_KEY_F2 == KEY_F2 && GLUT_KEY_F3 == KEY_F3 &&
                  GLUT_KEY_F4 == KEY_F4 && GLUT_KEY_F5 == KEY_F5 && GLUT_KEY_F11 == KEY_F11 &&
                  GLUT_KEY_HOME == KEY_HOME,
              "the teaching keys' rows give GLUT's codes");
static_assert(GLUT_LEFT_BUTTON == LEFT_BUTTON && GLUT_RIGHT_BUTTON == RIGHT_BUTTON,
              "the mouse's events number the buttons as GLUT does");

namespace {

// The lesson the command line opens; the last frame drawn, which the mouse's events are judged
// against and every copy is made from; and the right button's menu.
lesson opened = start_lesson();
drawn_frame on_screen{};
int top_menu = 0;

// The frame on screen's listing, or the command line that opens it, on the clipboard; before
// the first frame, once it is drawn.
void copy_frame(copy_kind kind)
{
    if (on_screen.layout.width == 0) {
        teaching.copy_asked = kind;
        return;
    }
    teaching.copy_asked = copy_kind::none;
    put_on_clipboard(copied_text(kind, on_screen, teaching));
}

void relabel_menu()
{
    const int was = glutGetMenu();
    glutSetMenu(top_menu);
    const std::vector<const command*> rows = all_commands();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (!state_of(*rows[i], teaching).empty()) {
            glutChangeToMenuEntry(static_cast<int>(i) + 1, menu_label(*rows[i], teaching).c_str(),
                                  static_cast<int>(i));
        }
    }
    glutSetMenu(was);
}

void follow(const key_event_result& result)
{
    const unsigned follows = result.follows;
    if ((follows & FOLLOW_FULL_SCREEN) != 0) {
        follow_full_screen(teaching.window);
    }
    if ((follows & FOLLOW_WORLD_VIEW) != 0) {
        follow_world_view(teaching);
    }
    if ((follows & FOLLOW_SHADERS) != 0) {
        follow_shaders(teaching);
    }
    // GLUT ends the program at a change of a menu in use: its entries are relabelled as it closes.
    if ((follows & FOLLOW_MENU) != 0 && !teaching.menu_open) {
        relabel_menu();
    }
    if ((follows & FOLLOW_COPY) != 0) {
        copy_frame(copy_kind::listing);
    }
    if ((follows & FOLLOW_COPY_LESSON) != 0) {
        copy_frame(copy_kind::lesson);
    }
    if (result.draw) {
        glutPostRedisplay();
    }
}

void redraw_if(bool draw)
{
    if (draw) {
        glutPostRedisplay();
    }
}

void display_lesson()
{
    on_screen =
        draw_lesson(snapshot_of_scene(), teaching, teaching.window.width, teaching.window.height);
    glutSwapBuffers();
    if (teaching.copy_asked != copy_kind::none) {
        copy_frame(teaching.copy_asked);
    }
}

// Only the last of a run of reshapes is followed.
void window_settled(int reshapes)
{
    if (reshapes == teaching.window.reshapes) {
        follow_settled_size(teaching.window);
    }
}

void lesson_reshape(int width, int height)
{
    if (follow_window_size(teaching.window, width, height)) {
        glutTimerFunc(SETTLE_MS, window_settled, teaching.window.reshapes);
    }
    reshape(width, height);
}

void lesson_keyboard(unsigned char key, int x, int y)
{
    const key_event_result result = character_key_event(teaching, key);
    if (result.close_menu) {
        close_open_menu();
        return;
    }
    keyboard(key, x, y);
    follow(result);
}

void lesson_special_key(int key, int /*x*/, int /*y*/) { follow(special_key_event(teaching, key)); }

void mouse_pressed(int button, int state, int x, int y)
{
    redraw_if(mouse_button_event(teaching, on_screen, button, state == GLUT_DOWN, x, y));
}

void pointer_dragged(int x, int y) { redraw_if(pointer_dragged_event(teaching, on_screen, x, y)); }

void pointer_moved(int x, int y) { redraw_if(pointer_moved_event(teaching, on_screen, x, y)); }

void mouse_entry(int state)
{
    redraw_if(pointer_entry_event(teaching, on_screen, state == GLUT_ENTERED));
}

void menu_status(int status, int /*x*/, int /*y*/)
{
    redraw_if(menu_status_event(teaching, on_screen, status == GLUT_MENU_IN_USE));
    if (!teaching.menu_open) {
        relabel_menu();
    }
}

// An entry's value is its command's place in the list; it runs as its key runs it.
void menu_entry(int value)
{
    const command& row = *all_commands().at(static_cast<std::size_t>(value));
    if (row.special != 0) {
        lesson_special_key(row.special, 0, 0);
    } else {
        lesson_keyboard(static_cast<unsigned char>(row.keys[0]), 0, 0);
    }
}

}  // namespace

// One menu, with every command in the list's order, each named with its first key: "Next light
// placement (L)". GLUT copies the labels. No submenus: GLUT makes each menu a window and a GL
// context of its own, which software renderers are slow to make (Mesa's softpipe takes half a
// second for each).
void make_menu()
{
    top_menu = glutCreateMenu(menu_entry);
    const std::vector<const command*> rows = all_commands();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        glutAddMenuEntry(menu_label(*rows[i], teaching).c_str(), static_cast<int>(i));
    }
}

bool take_lesson(int& argc, char** argv)
{
    const std::string refused = take_lesson_options(argc, argv, opened);
    if (!refused.empty()) {
        std::fprintf(stderr, "orvena: %s\n", refused.c_str());
        return false;
    }
    return true;
}

void ask_lesson_window() { glutInitWindowSize(opened.width, opened.height); }

// The window's frame is not known before it is made: the widening keeps to the screen alone.
void widen_lesson_window()
{
    window_state& window = teaching.window;
    window.plain = {glutGet(GLUT_INIT_WINDOW_X), glutGet(GLUT_INIT_WINDOW_Y),
                    glutGet(GLUT_INIT_WINDOW_WIDTH), glutGet(GLUT_INIT_WINDOW_HEIGHT)};
    if (opened.shown[PANEL_WORLD] && !opened.full_screen &&
        world_view_shown(window, true, true, window.plain, glutGet(GLUT_SCREEN_WIDTH), 0)) {
        glutInitWindowPosition(window.plain.x, window.plain.y);
        glutInitWindowSize(window.plain.width, window.plain.height);
    }
}

void start_teaching()
{
    apply_lesson(opened, teaching);
    follow_shaders(teaching);
    if (teaching.window.full_screen_wanted) {
        follow_full_screen(teaching.window);
    }
    glutDisplayFunc(display_lesson);
    glutReshapeFunc(lesson_reshape);
    glutKeyboardFunc(lesson_keyboard);
    glutSpecialFunc(lesson_special_key);
    glutMouseFunc(mouse_pressed);
    glutMotionFunc(pointer_dragged);
    glutPassiveMotionFunc(pointer_moved);
    glutEntryFunc(mouse_entry);
    glutMenuStatusFunc(menu_status);
    glutSetMenu(top_menu);
    glutAttachMenu(GLUT_RIGHT_BUTTON);
    relabel_menu();
}
