// The numbers of the call panel that answer the mouse: the eye in gluLookAt, light_pos in
// glLightfv.
#ifndef ORVENA_TEACHING_COMMON_NUMBER_ID_H
#define ORVENA_TEACHING_COMMON_NUMBER_ID_H

enum number_id { NO_NUMBER = -1, EYE_X, EYE_Y, EYE_Z, LIGHT_X, LIGHT_Y, LIGHT_Z, LIGHT_W };

#endif
