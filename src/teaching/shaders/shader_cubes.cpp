// The lit cubes in a GLSL program, beside the fixed pipeline's: the program works out the light
// in eye coordinates itself and hands it over with glUniform4fv.
#include <GL/glew.h>  // before any other OpenGL header

#include "teaching/shaders/shader_cubes.h"

#include <cstdio>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "app/gl.h"
#include "app/orvena.h"
#include "teaching/shaders/shader_light.h"
#include "teaching/shaders/shader_sources.h"

namespace {

// The cubes' materials, ambient and diffuse alike, as draw_cubes gives them.
const glm::vec4 GREY_MATERIAL(0.6F, 0.6F, 0.6F, 1.0F);
const glm::vec4 BLUE_MATERIAL(0.0F, 0.5F, 1.0F, 1.0F);
constexpr double CUBE_EDGE = 0.5;

// The cube of edge 0.5 as glutSolidCube draws it: its corners, and its faces with their
// normals, each face's corners a, b, c, d split into the triangles a b c and a c d, as freeglut
// splits them, so that the colours blend across each face as in the fixed pipeline's frame.
constexpr float HALF = 0.25F;
const float CUBE_CORNERS[8][3] = {{HALF, HALF, HALF},   {-HALF, HALF, HALF},  {-HALF, -HALF, HALF},
                                  {HALF, -HALF, HALF},  {HALF, -HALF, -HALF}, {HALF, HALF, -HALF},
                                  {-HALF, HALF, -HALF}, {-HALF, -HALF, -HALF}};
const struct {
    int corners[4];
    float normal[3];
} CUBE_FACES[6] = {{{0, 1, 2, 3}, {0, 0, 1}},  {{0, 3, 4, 5}, {1, 0, 0}},
                   {{0, 5, 6, 1}, {0, 1, 0}},  {{1, 6, 7, 2}, {-1, 0, 0}},
                   {{7, 4, 3, 2}, {0, -1, 0}}, {{4, 7, 6, 5}, {0, 0, -1}}};
const int TRIANGLES_OF_A_FACE[6] = {0, 1, 2, 0, 2, 3};
constexpr GLsizei CUBE_VERTICES = 36;

// The two pairs of shaders, the one that students write today first: where the context offers
// GLSL 3.30, the cubes come from a vertex array; otherwise from glutSolidCube's own vertices.
struct shader_pair {
    const char* name;
    const char* vertex;
    const char* fragment;
    bool vertex_array;
};
const shader_pair PAIRS[] = {
    {"GLSL 3.30 core", lit_330_vertex_shader, lit_330_fragment_shader, true},
    {"GLSL 1.10", lit_110_vertex_shader, lit_110_fragment_shader, false},
};

// The program and what it draws with, made at the first F4 that can build it and kept for the
// rest of the program's life: GL objects, not settings.
struct shader_backend {
    GLuint program = 0;
    const shader_pair* pair = nullptr;
    GLuint cube_array = 0;
    GLuint cube_buffer = 0;
    // The 3.30 pair's uniforms, model and view apart; the 1.10 pair's, modelview in model's
    // place.
    GLint model_at = -1;
    GLint view_at = -1;
    GLint projection_at = -1;
    GLint normal_matrix_at = -1;
    GLint light_eye_at = -1;
    GLint material_at = -1;
    GLint spot_eye_at = -1;
    GLint spot_cutoff_at = -1;
    GLint spot_exponent_at = -1;
};

shader_backend built;

// "1.4" of "1.4 Mesa 22.3.6".
std::string version_number()
{
    const auto* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    const std::string text = version == nullptr ? "unknown" : version;
    return text.substr(0, text.find(' '));
}

// GLSL's version as a number, 330 for "3.30", 0 where the context names none.
int glsl_version()
{
    const auto* text = reinterpret_cast<const char*>(glGetString(GL_SHADING_LANGUAGE_VERSION));
    int major = 0;
    int minor = 0;
    return text != nullptr && std::sscanf(text, "%d.%d", &major, &minor) == 2 ? major * 100 + minor
                                                                              : 0;
}

// "1.00" for 100.
std::string glsl_number(int version)
{
    char text[16];
    std::snprintf(text, sizeof text, "%d.%02d", version / 100, version % 100);
    return text;
}

// The cube's corners and normals, six numbers a vertex, into a vertex array of its own.
void make_cube_array(shader_backend& backend)
{
    std::vector<float> vertices;
    for (const auto& face : CUBE_FACES) {
        for (const int i : TRIANGLES_OF_A_FACE) {
            const float* corner = CUBE_CORNERS[face.corners[i]];
            vertices.insert(vertices.end(), corner, corner + 3);
            vertices.insert(vertices.end(), face.normal, face.normal + 3);
        }
    }
    glGenVertexArrays(1, &backend.cube_array);
    glGenBuffers(1, &backend.cube_buffer);
    glBindVertexArray(backend.cube_array);
    {
        glBindBuffer(GL_ARRAY_BUFFER, backend.cube_buffer);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(float)),
                     vertices.data(), GL_STATIC_DRAW);
        constexpr auto stride = static_cast<GLsizei>(6 * sizeof(float));
        glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, nullptr);
        // The normals' offset in the buffer, which OpenGL takes in a pointer's place.
        glVertexAttribPointer(
            1, 3, GL_FLOAT, GL_FALSE, stride,
            reinterpret_cast<const void*>(3 * sizeof(float)));  // NOLINT(performance-no-int-to-ptr)
        glEnableVertexAttribArray(0);
        glEnableVertexAttribArray(1);
        glBindBuffer(GL_ARRAY_BUFFER, 0);
    }
    glBindVertexArray(0);
}

std::string info_log(GLuint object, bool is_program)
{
    GLint length = 0;
    if (is_program) {
        glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length);
    } else {
        glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
    }
    std::vector<char> log(static_cast<std::size_t>(length) + 1, '\0');
    if (is_program) {
        glGetProgramInfoLog(object, length, nullptr, log.data());
    } else {
        glGetShaderInfoLog(object, length, nullptr, log.data());
    }
    return log.data();
}

GLuint compile(GLenum kind, const char* source, std::string& log)
{
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (compiled == GL_FALSE) {
        log += info_log(shader, false);
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

void draw_cube(const glm::mat4& view, const glm::mat4& model, const glm::vec4& material)
{
    glUniformMatrix3fv(built.normal_matrix_at, 1, GL_FALSE,
                       glm::value_ptr(normal_matrix(view * model)));
    glUniform4fv(built.material_at, 1, glm::value_ptr(material));
    if (built.pair->vertex_array) {
        glUniformMatrix4fv(built.model_at, 1, GL_FALSE, glm::value_ptr(model));
        glDrawArrays(GL_TRIANGLES, 0, CUBE_VERTICES);
    } else {
        glUniformMatrix4fv(built.model_at, 1, GL_FALSE, glm::value_ptr(view * model));
        glutSolidCube(CUBE_EDGE);
    }
}

}  // namespace

shader_build build_program(const char* vertex, const char* fragment)
{
    shader_build built{0, ""};
    const GLuint vertex_shader = compile(GL_VERTEX_SHADER, vertex, built.log);
    const GLuint fragment_shader = compile(GL_FRAGMENT_SHADER, fragment, built.log);
    if (vertex_shader != 0 && fragment_shader != 0) {
        const GLuint linked = glCreateProgram();
        glAttachShader(linked, vertex_shader);
        glAttachShader(linked, fragment_shader);
        glLinkProgram(linked);
        GLint ok = GL_FALSE;
        glGetProgramiv(linked, GL_LINK_STATUS, &ok);
        if (ok == GL_FALSE) {
            built.log += info_log(linked, true);
            glDeleteProgram(linked);
        } else {
            built.program = linked;
        }
    }
    // Attached shaders go with the program; loose ones now.
    glDeleteShader(vertex_shader);
    glDeleteShader(fragment_shader);
    return built;
}

void follow_shaders(teaching_state& state)
{
    if (!state.shaders_wanted || shaders_tried(state)) {
        return;
    }
    if (glewInit() != GLEW_OK || GLEW_VERSION_2_0 == GL_FALSE) {
        state.shader_notice = "shaders need OpenGL 2.0; this one is " + version_number();
        return;
    }
    // Checked before anything is compiled: a driver made to offer less than GLSL 1.10 may take
    // the shaders and then fail in the link (Mesa 25's llvmpipe and zink crash there under
    // MESA_GLSL_VERSION_OVERRIDE=100).
    const int glsl = glsl_version();
    if (glsl < 110) {
        state.shader_notice = "shaders need GLSL 1.10; this OpenGL offers " +
                              (glsl == 0 ? std::string("none") : glsl_number(glsl));
        return;
    }
    const bool core = GLEW_VERSION_3_3 != GL_FALSE && glsl >= 330;
    const shader_pair& pair = PAIRS[core ? 0 : 1];
    const shader_build made = build_program(pair.vertex, pair.fragment);
    if (made.program == 0) {
        std::fprintf(stderr, "orvena: the %s shaders did not build:\n%s\n", pair.name,
                     made.log.c_str());
        state.shader_notice = "the shaders did not build; their log is on standard error";
        return;
    }
    const GLuint program = made.program;
    built.program = program;
    built.pair = &pair;
    built.model_at = glGetUniformLocation(program, pair.vertex_array ? "model" : "modelview");
    built.view_at = glGetUniformLocation(program, "view");
    built.projection_at = glGetUniformLocation(program, "projection");
    built.normal_matrix_at = glGetUniformLocation(program, "normal_matrix");
    built.light_eye_at = glGetUniformLocation(program, "light_eye");
    built.material_at = glGetUniformLocation(program, "material");
    built.spot_eye_at = glGetUniformLocation(program, "spot_eye");
    built.spot_cutoff_at = glGetUniformLocation(program, "spot_cutoff");
    built.spot_exponent_at = glGetUniformLocation(program, "spot_exponent");
    if (pair.vertex_array) {
        make_cube_array(built);
    }
    state.shaders_built = true;
    state.shader_pair = pair.name;
}

// The projection the frame draws through, as reshape sets it for the view's size, made with GLM
// as a program of today makes it; the view, the light and the models from the frame's snapshot,
// in the floats GL takes. draw_cubes leaves the step to the blue cube in force for the rest of
// the frame, and so does this.
void draw_cubes_in_shaders(const frame_snapshot& frame, int view_width, int view_height)
{
    const glm::mat4 projection =
        glm::perspective(glm::radians(static_cast<float>(WINDOW_FOVY)),
                         static_cast<float>(window_aspect(view_width, view_height)), 0.1F, 100.0F);
    const glm::mat4 view(frame.view);
    const glm::vec4 light(frame.light_eye);
    // A program keeps its uniforms: a spot's direction is set back to none with F5 off.
    const glm::vec3 spot = frame.spot ? glm::vec3(frame.spot_eye) : glm::vec3(0);
    glUseProgram(built.program);
    {
        glUniformMatrix4fv(built.projection_at, 1, GL_FALSE, glm::value_ptr(projection));
        glUniform4fv(built.light_eye_at, 1, glm::value_ptr(light));
        glUniform3fv(built.spot_eye_at, 1, glm::value_ptr(spot));
        glUniform1f(built.spot_cutoff_at, frame.spot_cutoff);
        glUniform1f(built.spot_exponent_at, SPOT_EXPONENT);
        if (built.pair->vertex_array) {
            glUniformMatrix4fv(built.view_at, 1, GL_FALSE, glm::value_ptr(view));
            glBindVertexArray(built.cube_array);
        }
        draw_cube(view, grey_cube_model(frame), GREY_MATERIAL);
        draw_cube(view, blue_cube_model(frame), BLUE_MATERIAL);
        if (built.pair->vertex_array) {
            glBindVertexArray(0);
        }
    }
    glUseProgram(0);
    glTranslatef(1.5F, 1.5F, 0);
}

// A program keeps its uniforms' values until they are set again.
void read_light_handed_over(read_back& held)
{
    glGetUniformfv(built.program, built.light_eye_at, held.light);
    glGetUniformfv(built.program, built.spot_eye_at, held.spot);
}
