// Orvena's benchmark: the measurements it takes and the pieces that take them.
#ifndef ORVENA_BENCH_BENCH_H
#define ORVENA_BENCH_BENCH_H

#include <string>
#include <vector>

// The real program, run as a user runs it, on the benchmark's X server.
struct program_costs {
    std::vector<double> map_ms;          // start to the window being mapped, per start
    std::vector<double> first_frame_ms;  // start to the first frame put on screen, per start
    double cpu_share = 0;                // CPU time over wall time while it animates (1 = a core)
    double watched_s = 0;                // how long the CPU was watched
    int frames_seen = 0;                 // frames put on screen meanwhile
    long peak_rss_kb = 0;                // VmHWM at the end of the watch
};

// Starts the program starts times on display, each until its first frame; the last start is
// then watched for watch_s seconds of animation.
program_costs measure_program(const std::string& binary, const std::string& display, int starts,
                              double watch_s);

// A kind of frame timed in many short rounds that take turns with the other kinds. The best
// round is the one least disturbed by the rest of the machine.
struct frame_time {
    double best_ms = 0;
    double median_ms = 0;
};

// One frame's cost, drawn in this process by the program's own functions.
struct frame_costs {
    std::string renderer;    // GL_RENDERER
    std::string gl_version;  // GL_VERSION, which names the Mesa release
    int width = 0;           // the window's size
    int height = 0;
    frame_time floor;        // clear, swap and finish only
    frame_time scene;        // draw_frame, swap and finish
    frame_time text;         // clear, the axis labels and the overlay's lines, swap and finish
    frame_time panels;       // the frame with the key and call panels, swap and finish
    frame_time world;        // the eye's view beside the world view (F3)
    frame_time world_drag;   // the same, the world view turned a step each frame
    frame_time calls_orbit;  // F2 and F3, the light orbiting: the call panel new each frame
    frame_time spot_orbit;   // the same with the light a spot (F5), its cone in the world view
    frame_time number_drag;  // F2 and F3, the eye's x dragged a step each frame
    frame_time shaders;      // the frame with the lit cubes in the shader program (F4)
    // Each the median over the rounds of the round's own ratio.
    double scene_ratio = 0;   // scene / floor
    double panels_ratio = 0;  // each of the rest / scene
    double world_ratio = 0;
    double world_drag_ratio = 0;
    double calls_orbit_ratio = 0;
    double spot_orbit_ratio = 0;
    double number_drag_ratio = 0;
    double shaders_ratio = 0;     // F4 / scene
    double first_shaders_ms = 0;  // the first F4: the entry points loaded, the shaders built
    int rounds = 0;
    int frames_per_kind = 0;
};

// Opens a 500 x 500 window on display and times each kind of frame in rounds of about
// seconds_each.
frame_costs measure_frames(const std::string& display, double seconds_each, int rounds);

#endif
