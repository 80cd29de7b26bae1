// Test support: code handed to the compiler that builds the program (ORVENA_CXX), with the real
// GL, GLU and GLM headers, as a student pastes a listing into a function of their own.
#ifndef ORVENA_TESTS_COMPILE_CODE_H
#define ORVENA_TESTS_COMPILE_CODE_H

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>

// The headers a listing needs, and the names the shader listings use without declaring them:
// the uniforms' locations. glUniform4fv is OpenGL 2.0's, declared by glext.h on request.
constexpr const char* GL_HEADERS = "#define GL_GLEXT_PROTOTYPES\n"
                                   "#include <GL/gl.h>\n"
                                   "#include <GL/glu.h>\n";
constexpr const char* GLM_HEADERS = "#include <glm/glm.hpp>\n"
                                    "#include <glm/gtc/matrix_transform.hpp>\n"
                                    "#include <glm/gtc/type_ptr.hpp>\n"
                                    "GLint light_eye_at, spot_eye_at, spot_cutoff_at,\n"
                                    "    spot_exponent_at;\n\n";

// C for the fixed pipeline's listings, C++ for the shaders'; strict about the standard.
constexpr const char* AS_C = "-x c -std=c99 -pedantic-errors";
constexpr const char* AS_CPP = "-x c++ -std=c++17 -pedantic-errors";

// A file of listings, each the body of a function of its own.
struct source_file {
    std::string text;
    int functions = 0;

    void add(const std::string& listing)
    {
        text += "void listing_" + std::to_string(functions++) + "(void)\n{\n" + listing + "}\n\n";
    }
};

// The compiler's exit status on a file, and what it said, after the command.
struct verdict {
    int status;
    std::string messages;
};

inline verdict compile(const source_file& source, const std::string& options, const char* name)
{
    const std::string path = testing::TempDir() + name;
    std::ofstream(path) << source.text;
    const std::string command =
        std::string(ORVENA_CXX) + " -fsyntax-only " + options + " " + path + " 2>&1";
    std::FILE* const compiler = popen(command.c_str(), "r");
    if (compiler == nullptr) {
        return {-1, "cannot run " + command};
    }
    verdict v{0, command + "\n"};
    char buf[4096];
    for (std::size_t n; (n = std::fread(buf, 1, sizeof buf, compiler)) > 0;) {
        v.messages.append(buf, n);
    }
    v.status = pclose(compiler);
    return v;
}

#endif
