# The program's icon, made at build time from packaging/orvena.svg, which stays the one source
# of the picture: rsvg-convert draws it at 16 to 256 pixels, icotool packs the pictures into
# orvena.ico, for Windows' resources; on X11 orvena_icon_data turns that file into the
# _NET_WM_ICON data that the program sets on its window.
find_program(RSVG_CONVERT rsvg-convert REQUIRED)
find_program(ICOTOOL icotool REQUIRED)
set(icon_pictures)
foreach(size 16 32 48 64 128 256)
    set(picture ${PROJECT_BINARY_DIR}/icon/orvena-${size}.png)
    add_custom_command(OUTPUT ${picture}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${PROJECT_BINARY_DIR}/icon
        COMMAND ${RSVG_CONVERT} -w ${size} -h ${size} -o ${picture}
                ${PROJECT_SOURCE_DIR}/packaging/orvena.svg
        DEPENDS ${PROJECT_SOURCE_DIR}/packaging/orvena.svg VERBATIM)
    list(APPEND icon_pictures ${picture})
endforeach()
set(ORVENA_ICON ${PROJECT_BINARY_DIR}/orvena.ico)
add_custom_command(OUTPUT ${ORVENA_ICON}
    COMMAND ${ICOTOOL} -c -o ${ORVENA_ICON} ${icon_pictures}
    DEPENDS ${icon_pictures} VERBATIM)
