// Preloaded into the trace test: records the calls that clear, pick a matrix stack, change a
// matrix, place a light or shape its spot, hand a shader a vector, give a shader its source (its
// #version line) or bind a vertex array, and passes each on unchanged. orvena_take_gl_trace hands
// them over.
#include <GL/gl.h>
#include <dlfcn.h>

#include <cstring>

#include <cstdio>
#include <string>

namespace {

// Holds the calls recorded since the last take, one line each, and grows until
// orvena_take_gl_trace swaps it out.
std::string trace;
std::string taken;  // what the last take handed out, kept alive for the caller

// dlsym with RTLD_NEXT skips this preloaded object and finds the next definition of the name in
// lookup order, which is the library's own. The lookup is repeated on every call rather than kept.
template <typename function> function next(const char* name)
{
    return reinterpret_cast<function>(dlsym(RTLD_NEXT, name));
}

// Prints each value with %.9g, enough significant digits to give back a float exactly: 1.69f,
// widened to double, prints as 1.69000006. Enums arrive as doubles and print as whole decimal
// numbers.
void note(const char* name, const double* values = nullptr, int count = 0)
{
    trace += name;
    for (int i = 0; i < count; ++i) {
        // " %.9g" writes at most a space, a sign, nine digits, a point and an exponent, which fits
        // in 32 bytes.
        char number[32];
        std::snprintf(number, sizeof number, " %.9g", values[i]);
        trace += number;
    }
    trace += '\n';
}

}  // namespace

// The calls since the last take, a line each: the name, then the arguments.
extern "C" const char* orvena_take_gl_trace()
{
    // After the swap, taken holds the calls and trace holds the previous take's text, which clear
    // then drops. The returned pointer stays valid until the next take swaps taken again.
    taken.swap(trace);
    trace.clear();
    return taken.c_str();
}

// Each wrapper has C linkage, so when preloaded it replaces the library's symbol of the same name.
// It writes its line before forwarding, so the trace follows the order of the program's calls.
extern "C" void glClear(GLbitfield mask)
{
    note("glClear");
    next<void (*)(GLbitfield)>("glClear")(mask);
}

extern "C" void glMatrixMode(GLenum mode)
{
    // The enum is widened to fit note's signature, so the line shows the constant's number:
    // glMatrixMode with GL_MODELVIEW reads "glMatrixMode 5888".
    const double value = mode;
    note("glMatrixMode", &value, 1);
    next<void (*)(GLenum)>("glMatrixMode")(mode);
}

extern "C" void glLoadIdentity()
{
    note("glLoadIdentity");
    next<void (*)()>("glLoadIdentity")();
}

extern "C" void glPushMatrix()
{
    note("glPushMatrix");
    next<void (*)()>("glPushMatrix")();
}

extern "C" void glPopMatrix()
{
    note("glPopMatrix");
    next<void (*)()>("glPopMatrix")();
}

extern "C" void glMultMatrixf(const GLfloat* m)
{
    // The float matrix is widened element by element, all 16 in storage order, so that it shares
    // note's double path.
    double values[16];
    for (int i = 0; i < 16; ++i) {
        values[i] = m[i];
    }
    note("glMultMatrixf", values, 16);
    next<void (*)(const GLfloat*)>("glMultMatrixf")(m);
}

extern "C" void glMultMatrixd(const GLdouble* m)
{
    // A double matrix needs no copy and is recorded straight from the caller's array.
    note("glMultMatrixd", m, 16);
    next<void (*)(const GLdouble*)>("glMultMatrixd")(m);
}

extern "C" void glLoadMatrixf(const GLfloat* m)
{
    double values[16];
    for (int i = 0; i < 16; ++i) {
        values[i] = m[i];
    }
    note("glLoadMatrixf", values, 16);
    next<void (*)(const GLfloat*)>("glLoadMatrixf")(m);
}

extern "C" void glLoadMatrixd(const GLdouble* m)
{
    note("glLoadMatrixd", m, 16);
    next<void (*)(const GLdouble*)>("glLoadMatrixd")(m);
}

extern "C" void glTranslatef(GLfloat x, GLfloat y, GLfloat z)
{
    const double values[3] = {x, y, z};
    note("glTranslatef", values, 3);
    next<void (*)(GLfloat, GLfloat, GLfloat)>("glTranslatef")(x, y, z);
}

extern "C" void glTranslated(GLdouble x, GLdouble y, GLdouble z)
{
    const double values[3] = {x, y, z};
    note("glTranslated", values, 3);
    next<void (*)(GLdouble, GLdouble, GLdouble)>("glTranslated")(x, y, z);
}

extern "C" void glRotatef(GLfloat angle, GLfloat x, GLfloat y, GLfloat z)
{
    const double values[4] = {angle, x, y, z};
    note("glRotatef", values, 4);
    next<void (*)(GLfloat, GLfloat, GLfloat, GLfloat)>("glRotatef")(angle, x, y, z);
}

extern "C" void glRotated(GLdouble angle, GLdouble x, GLdouble y, GLdouble z)
{
    const double values[4] = {angle, x, y, z};
    note("glRotated", values, 4);
    next<void (*)(GLdouble, GLdouble, GLdouble, GLdouble)>("glRotated")(angle, x, y, z);
}

extern "C" void glScaled(GLdouble x, GLdouble y, GLdouble z)
{
    const double values[3] = {x, y, z};
    note("glScaled", values, 3);
    next<void (*)(GLdouble, GLdouble, GLdouble)>("glScaled")(x, y, z);
}

extern "C" void glScalef(GLfloat x, GLfloat y, GLfloat z)
{
    const double values[3] = {x, y, z};
    note("glScalef", values, 3);
    next<void (*)(GLfloat, GLfloat, GLfloat)>("glScalef")(x, y, z);
}

// A position's four numbers, a spot's direction's three.
extern "C" void glLightfv(GLenum light, GLenum pname, const GLfloat* params)
{
    // Any other parameter, such as a colour, is forwarded without a line.
    if (pname == GL_POSITION || pname == GL_SPOT_DIRECTION) {
        const int count = pname == GL_POSITION ? 4 : 3;
        // Six slots hold the light, the parameter name and up to four numbers.
        double values[6] = {static_cast<double>(light), static_cast<double>(pname)};
        for (int i = 0; i < count; ++i) {
            values[2 + i] = params[i];
        }
        note("glLightfv", values, 2 + count);
    }
    next<void (*)(GLenum, GLenum, const GLfloat*)>("glLightfv")(light, pname, params);
}

extern "C" void glLightf(GLenum light, GLenum pname, GLfloat param)
{
    // Records every parameter name, unlike glLightfv, so a spot's cutoff and exponent both appear.
    const double values[3] = {static_cast<double>(light), static_cast<double>(pname), param};
    note("glLightf", values, 3);
    next<void (*)(GLenum, GLenum, GLfloat)>("glLightf")(light, pname, param);
}

namespace {

using uniform_4fv = void (*)(GLint, GLsizei, const GLfloat*);
// Stays null until handed_out stores the driver's address, and traced_uniform_4fv is only handed
// out after that store.
uniform_4fv real_uniform_4fv = nullptr;

void traced_uniform_4fv(GLint location, GLsizei count, const GLfloat* value)
{
    // Only the first vector is recorded, even when count is more than 1.
    const double values[5] = {static_cast<double>(location), value[0], value[1], value[2],
                              value[3]};
    note("glUniform4fv", values, 5);
    real_uniform_4fv(location, count, value);
}

using shader_source = void (*)(GLuint, GLsizei, const char* const*, const GLint*);
shader_source real_shader_source = nullptr;

// The source's #version line, after the name: "glShaderSource #version 330 core".
void traced_shader_source(GLuint shader, GLsizei count, const char* const* strings,
                          const GLint* lengths)
{
    std::string source;
    for (GLsizei i = 0; i < count; ++i) {
        // A null lengths array or a negative length marks a string that ends at its NUL; otherwise
        // exactly that many characters are taken.
        source += lengths == nullptr || lengths[i] < 0 ? std::string(strings[i])
                                                       : std::string(strings[i], lengths[i]);
    }
    const std::size_t at = source.find("#version");
    // Written to trace directly because the line is text, not numbers. Without #version, the line
    // is just "glShaderSource ". If no newline follows #version, find returns npos and substr runs
    // to the end of the source.
    trace +=
        "glShaderSource " +
        (at == std::string::npos ? std::string() : source.substr(at, source.find('\n', at) - at)) +
        "\n";
    real_shader_source(shader, count, strings, lengths);
}

using bind_vertex_array = void (*)(GLuint);
bind_vertex_array real_bind_vertex_array = nullptr;

void traced_bind_vertex_array(GLuint array)
{
    const double value = array;
    note("glBindVertexArray", &value, 1);
    real_bind_vertex_array(array);
}

using get_proc = void (*(*)(const GLubyte*))();

// Entry points past OpenGL 1.1 come from the driver through glXGetProcAddress, not by name from
// the library, so glUniform4fv is traced where it is handed out.
void (*handed_out(const char* real, const GLubyte* name))()
{
    // real names the matching real lookup function, so each exported spelling forwards to its own
    // counterpart.
    const auto address = next<get_proc>(real)(name);
    const auto is = [name](const char* wanted) {
        return std::strcmp(reinterpret_cast<const char*>(name), wanted) == 0;
    };
    // A null address goes back unchanged, so the program still sees the entry point as missing.
    if (address == nullptr) {
        return address;
    }
    // Only these three names are replaced. Each stores its real address in a single variable, so a
    // later lookup of the same name overwrites it with the newest address.
    if (is("glUniform4fv")) {
        real_uniform_4fv = reinterpret_cast<uniform_4fv>(address);
        return reinterpret_cast<void (*)()>(traced_uniform_4fv);
    }
    if (is("glShaderSource")) {
        real_shader_source = reinterpret_cast<shader_source>(address);
        return reinterpret_cast<void (*)()>(traced_shader_source);
    }
    if (is("glBindVertexArray")) {
        real_bind_vertex_array = reinterpret_cast<bind_vertex_array>(address);
        return reinterpret_cast<void (*)()>(traced_bind_vertex_array);
    }
    return address;
}

}  // namespace

// Both spellings of the lookup are exported, so the wrappers are handed out whichever one the
// program calls.
extern "C" void (*glXGetProcAddressARB(const GLubyte* name))()
{
    return handed_out("glXGetProcAddressARB", name);
}

extern "C" void (*glXGetProcAddress(const GLubyte* name))()
{
    return handed_out("glXGetProcAddress", name);
}
