// The lit cubes in a GLSL program, beside the fixed pipeline's: the program works out the light
// in eye coordinates itself and hands it over with glUniform4fv.
#include <GL/glew.h>  // before any other OpenGL header

#include "teaching/shaders/shader_cubes.h"

#include <cstdio>
#include <vector>

#include <glm/gtc/type_ptr.hpp>

#include "app/gl.h"
#include "teaching/shaders/shader_light.h"
#include "teaching/shaders/shader_sources.h"

namespace {

// The cubes' materials, ambient and diffuse alike, as draw_cubes gives them.
const glm::vec4 GREY(0.6F, 0.6F, 0.6F, 1.0F);
const glm::vec4 BLUE(0.0F, 0.5F, 1.0F, 1.0F);
constexpr double CUBE_EDGE = 0.5;

// The program and its uniforms once built: GL objects that drawing keeps, not settings.
GLuint program = 0;
bool tried = false;
GLint modelview_at = -1;
GLint projection_at = -1;
GLint normal_matrix_at = -1;
GLint light_position_at = -1;
GLint material_at = -1;

// "1.4" of "1.4 Mesa 22.3.6".
std::string version_number()
{
    const auto* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    const std::string text = version == nullptr ? "unknown" : version;
    return text.substr(0, text.find(' '));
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

void draw_cube(const glm::mat4& modelview, const glm::vec4& material)
{
    glUniformMatrix4fv(modelview_at, 1, GL_FALSE, glm::value_ptr(modelview));
    glUniformMatrix3fv(normal_matrix_at, 1, GL_FALSE, glm::value_ptr(glm::mat3(modelview)));
    glUniform4fv(material_at, 1, glm::value_ptr(material));
    glutSolidCube(CUBE_EDGE);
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
    if (!state.shaders_wanted || tried) {
        return;
    }
    tried = true;
    if (glewInit() != GLEW_OK || GLEW_VERSION_2_0 == GL_FALSE) {
        state.shader_notice = "shaders need OpenGL 2.0; this one is " + version_number();
        return;
    }
    const shader_build built = build_program(lit_vertex_shader, lit_fragment_shader);
    if (built.program == 0) {
        std::fprintf(stderr, "orvena: the shaders did not build:\n%s\n", built.log.c_str());
        state.shader_notice = "the shaders did not build; their log is on standard error";
        return;
    }
    program = built.program;
    state.shaders_built = true;
    modelview_at = glGetUniformLocation(program, "modelview");
    projection_at = glGetUniformLocation(program, "projection");
    normal_matrix_at = glGetUniformLocation(program, "normal_matrix");
    light_position_at = glGetUniformLocation(program, "light_position");
    material_at = glGetUniformLocation(program, "material");
}

// The projection is the one the frame draws through, which reshape set; the view and the
// models the program's own, from the scene state. draw_cubes leaves the step to the blue cube
// in force for the rest of the frame, and so does this.
void draw_cubes_in_shaders()
{
    glm::mat4 projection(1);
    glGetFloatv(GL_PROJECTION_MATRIX, glm::value_ptr(projection));
    const glm::mat4 view = view_matrix();
    const glm::vec4 light = light_eye();
    glUseProgram(program);
    {
        glUniformMatrix4fv(projection_at, 1, GL_FALSE, glm::value_ptr(projection));
        glUniform4fv(light_position_at, 1, glm::value_ptr(light));
        draw_cube(view * grey_cube_model(), GREY);
        draw_cube(view * blue_cube_model(), BLUE);
    }
    glUseProgram(0);
    glTranslatef(1.5F, 1.5F, 0);
}

// A program keeps its uniforms' values until they are set again.
void read_light_handed_over(float held[4]) { glGetUniformfv(program, light_position_at, held); }
