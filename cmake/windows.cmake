# The Windows build, cross-built by scripts/windows.sh: freeglut and GLEW linked in statically,
# the compiler's runtimes too, so that orvena.exe needs no DLL that Windows lacks, and a zip to ship.

# freeglut's static library (FindGLUT finds the one scripts/windows.sh builds) needs its own
# define in every file that includes its header, and the system libraries after it, in the
# order that the linker resolves them.
set_target_properties(GLUT::GLUT PROPERTIES
    INTERFACE_COMPILE_DEFINITIONS FREEGLUT_STATIC
    INTERFACE_LINK_LIBRARIES "glu32;opengl32;gdi32;winmm")
# So does GLEW's, which FindGLEW does not add for a library handed to it.
set_property(TARGET GLEW::GLEW APPEND PROPERTY INTERFACE_COMPILE_DEFINITIONS GLEW_STATIC)
# -static brings libgcc, libstdc++ and winpthread in; -mconsole makes a console program, so
# that Windows opens a console for the console line when the program is started from Explorer.
# The PE header gets no time stamp, so that two builds of one commit give the same program.
target_sources(orvena PRIVATE src/app/windows.cpp)
target_link_options(orvena PRIVATE -static -mconsole LINKER:--no-insert-timestamp)

# The resources: the icon, which freeglut gives the window when it is named GLUT_ICON, and the
# version information, with the name and the copyright line of LICENSE.
enable_language(RC)
file(STRINGS LICENSE ORVENA_COPYRIGHT REGEX "^Copyright " LIMIT_COUNT 1)
string(REGEX REPLACE "^Copyright \\(c\\) [0-9]+ " "" ORVENA_AUTHORS "${ORVENA_COPYRIGHT}")
configure_file(packaging/windows/orvena.rc.in orvena.rc @ONLY)
set_source_files_properties(${PROJECT_BINARY_DIR}/orvena.rc PROPERTIES OBJECT_DEPENDS ${ORVENA_ICON})
target_sources(orvena PRIVATE ${PROJECT_BINARY_DIR}/orvena.rc)

# Windows itself probes every stack frame larger than a page (__chkstk), and GCC 12 cannot
# build the stack clash probes for it at all (an internal compiler error in quit.cpp); the
# ELF linker's -z options do not apply to a PE program either. The stack protector's runtime
# (libssp) is linked in when the link itself is given the flag.
list(REMOVE_ITEM hardening_flags -fstack-clash-protection)
set_property(TARGET orvena_hardening PROPERTY INTERFACE_COMPILE_OPTIONS
    "$<${hardened_build}:${hardening_flags}>"
    "$<$<CXX_COMPILER_ID:GNU,Clang>:-ffile-prefix-map=${PROJECT_SOURCE_DIR}/=>")
set_property(TARGET orvena_hardening PROPERTY INTERFACE_LINK_OPTIONS
    "$<${hardened_build}:-fstack-protector-strong>")


# README.txt lists the keys and the lesson's options as --help does, from the program's own
# lists: orvena_key_list, built
# for the machine that builds (scripts/windows.sh makes it), prints them at build time.
set(ORVENA_HOST_KEY_LIST "" CACHE FILEPATH "orvena_key_list built for this machine")
if(NOT ORVENA_HOST_KEY_LIST)
    message(FATAL_ERROR "ORVENA_HOST_KEY_LIST: orvena_key_list built for this machine is needed")
endif()
set(ORVENA_KEYS "@ORVENA_KEYS@")
set(ORVENA_OPTIONS "@ORVENA_OPTIONS@")
configure_file(packaging/windows/README.txt.in README.txt.in @ONLY)
add_custom_command(OUTPUT README.txt
    COMMAND ${CMAKE_COMMAND} -DKEY_LIST=${ORVENA_HOST_KEY_LIST} -DFORMAT=--text
            -DOPTIONS_FORMAT=--text-options -DCRLF=ON
            -DIN=${PROJECT_BINARY_DIR}/README.txt.in -DOUT=${PROJECT_BINARY_DIR}/README.txt
            -P ${PROJECT_SOURCE_DIR}/cmake/key-list.cmake
    DEPENDS ${ORVENA_HOST_KEY_LIST} ${PROJECT_BINARY_DIR}/README.txt.in
            ${PROJECT_SOURCE_DIR}/cmake/key-list.cmake
    VERBATIM)
add_custom_target(orvena_readme ALL DEPENDS README.txt)

# `cpack` makes orvena-VERSION-win64.zip: the program, the licence and README.txt, in a folder
# of the same name. It sorts the entries by name and takes their times from SOURCE_DATE_EPOCH,
# which scripts/windows.sh sets to the commit's time.
install(TARGETS orvena RUNTIME DESTINATION .)
install(FILES LICENSE ${PROJECT_BINARY_DIR}/README.txt DESTINATION .)
set(CPACK_GENERATOR ZIP)
set(CPACK_PACKAGE_NAME orvena)
set(CPACK_PACKAGE_FILE_NAME orvena-${PROJECT_VERSION}-win64)
set(CPACK_STRIP_FILES ON)
include(CPack)
