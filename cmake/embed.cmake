# Writes a C++ file that holds a text file as a character array, so that the program carries
# it without reading files:
#   cmake -DIN=file -DOUT=file.cpp -DNAME=array_name -P embed.cmake
file(READ ${IN} text)
get_filename_component(name ${IN} NAME)
file(WRITE ${OUT} "// ${name}, put into the program at build time.\n"
    "extern const char ${NAME}[];\n"
    "const char ${NAME}[] = R\"orvena(${text})orvena\";\n")
