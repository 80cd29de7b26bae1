// The keys' events on the teaching state: every key ends a drag first, Escape closes an open
// menu, and a teaching key runs its command. The scene's own keyboard takes the rest. No GL, no
// GLUT.
#ifndef ORVENA_TEACHING_EVENTS_KEYS_H
#define ORVENA_TEACHING_EVENTS_KEYS_H

#include "teaching/common/commands.h"
#include "teaching/common/state.h"

struct key_event_result {
    bool scene_key;    // the scene's keyboard takes the key: its command, the console line
    bool close_menu;   // Escape while the menu is open: it closes, and nothing else happens
    bool draw;         // a frame, beyond the one the scene's keyboard asks for
    unsigned follows;  // what the desktop is to follow (follow_bit)
};

// A key that GLUT's keyboard callback has, as a character.
key_event_result character_key_event(teaching_state& state, unsigned char key);

// A key that GLUT's special-key callback has: the function keys, Home.
key_event_result special_key_event(teaching_state& state, int code);

#endif
