// The program's icon for the X11 window manager, made at build time from packaging/orvena.svg
// at 16 to 256 pixels: as _NET_WM_ICON has it, each picture's width and height, then its pixels
// as ARGB, row by row from the top.
#ifndef ORVENA_APP_ICON_H
#define ORVENA_APP_ICON_H

#include <cstddef>
#include <cstdint>

extern const std::uint32_t orvena_icon[];
extern const std::size_t orvena_icon_length;

#endif
