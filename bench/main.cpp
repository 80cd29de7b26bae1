// orvena_bench: on one private Xvfb and Mesa's software renderer, the cost of a frame against
// a frame that only clears and swaps, the share of the stroke text, the CPU the real program
// takes while it animates, its time to the first frame and its peak memory. Prints a report;
// the numbers never make it fail. --quick: a short run, for CI.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <fstream>
#include <numeric>
#include <string>
#include <thread>

#include "bench.h"
#include "xvfb.h"

namespace {

// The run's settings: quick shortens every measurement, and program is the binary measured,
// ORVENA_BINARY unless --program names another.
struct options {
    bool quick = false;
    std::string program = ORVENA_BINARY;
};

// Reads the arguments left to right, where --program takes the next one as its path. A trailing
// --program with no path, or any other word, prints the usage and ends the process with status 2
// before anything starts. A repeated option keeps its last value.
options parse(int argc, char** argv)
{
    options result;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--quick") == 0) {
            result.quick = true;
        } else if (std::strcmp(argv[i], "--program") == 0 && i + 1 < argc) {
            result.program = argv[++i];
        } else {
            std::fprintf(stderr, "usage: %s [--quick] [--program PATH]\n", argv[0]);
            std::exit(2);
        }
    }
    return result;
}

// Returns the text after the first "model name" line's colon and its following space. For example,
// "model name\t: Foo CPU" gives "Foo CPU". It returns "unknown" when no such line is read.
std::string cpu_model()
{
    std::ifstream cpuinfo("/proc/cpuinfo");
    std::string line;
    while (std::getline(cpuinfo, line)) {
        if (line.rfind("model name", 0) == 0) {
            return line.substr(line.find(':') + 2);
        }
    }
    return "unknown";
}

// The arithmetic mean of the values, so the start times {100, 120, 140} give 120.
double mean(const std::vector<double>& values)
{
    return std::accumulate(values.begin(), values.end(), 0.0) / static_cast<double>(values.size());
}

// The worst start's time. It needs at least one value, since max_element of an empty vector
// returns its end.
double largest(const std::vector<double>& values)
{
    return *std::max_element(values.begin(), values.end());
}

// The word that ends each target line. A target never changes the exit status.
const char* verdict(bool met) { return met ? "met" : "NOT met"; }

// Pads the label to 40 columns, then prints the best and median milliseconds to three decimals,
// each 7 wide.
void print_row(const char* label, const frame_time& time)
{
    std::printf("  %-40s %7.3f %7.3f\n", label, time.best_ms, time.median_ms);
}

// The cost above the floor that the stroke text takes, out of the scene's.
double text_share(const frame_time& floor, const frame_time& scene, const frame_time& text,
                  double frame_time::*which)
{
    // The member pointer picks the same statistic from all three times, so best is set against
    // best and median against median. For example, floor 2, scene 6 and text 3 give (3 - 2) / (6 -
    // 2) = 0.25, printed as 25%.
    return (text.*which - floor.*which) / (scene.*which - floor.*which);
}

// Prints the machine, GL and run lines, then the frame table, then each ratio against its target,
// then the real program's figures. It only prints, so main returns 0 whatever the verdicts say.
void report(const frame_costs& frames, const program_costs& program, const options& opts)
{
    // cpu_share is CPU time over wall time, where 1 is one core. A share of 0.012 becomes 1.20%,
    // the figure checked against the 2% target below.
    const double cpu_percent = program.cpu_share * 100.0;
    std::printf("machine: %u cores, %s\n", std::thread::hardware_concurrency(),
                cpu_model().c_str());
    std::printf("GL: %s, OpenGL %s, window %dx%d on a private Xvfb\n", frames.renderer.c_str(),
                frames.gl_version.c_str(), frames.width, frames.height);
    std::printf("run: %s; frames in %d rounds, %d frames of each kind\n",
                opts.quick ? "quick" : "full", frames.rounds, frames.frames_per_kind);
    std::printf("\n");
    std::printf("frame, ms (best round, median round)\n");
    print_row("floor: clear + swap + finish", frames.floor);
    print_row("scene: draw_frame + swap + finish", frames.scene);
    print_row("text: stroke text only + swap + finish", frames.text);
    print_row("panels: F1 and F2 + swap + finish", frames.panels);
    // The world-view kinds were timed in the widened window. Its width is printed as twice the
    // plain width, so 500x500 is shown as 1000x500.
    std::printf("  F3 in the window it widens to %dx%d, against the plain frames in %dx%d:\n",
                2 * frames.width, frames.height, frames.width, frames.height);
    print_row("world view: F3 + swap + finish", frames.world);
    print_row("world view turned a step each frame", frames.world_drag);
    print_row("F2 and F3, the light orbiting", frames.calls_orbit);
    print_row("the same, the light a spot (F5)", frames.spot_orbit);
    print_row("F2 and F3, the eye's x dragged a step each frame", frames.number_drag);
    print_row("shaders: the lit cubes in GLSL (F4)", frames.shaders);
    // Each ratio judged is the median of the rounds' own ratios; the ratio of the best rounds
    // stands beside it.
    const auto ratio_line = [](const char* what, const frame_time& kind, const frame_time& base,
                               double round_ratio, const char* target, bool met) {
        // Prints two ratios: the median of each round's own ratio, and best over best. For
        // example, a scene best of 4 ms over a floor best of 2 ms gives 2.00.
        std::printf("%s: %.2f over the rounds, %.2f of the best rounds (target %s: %s)\n", what,
                    round_ratio, kind.best_ms / base.best_ms, target, verdict(met));
    };
    // The scene is judged against the floor. Every later ratio is judged against the scene, so 3.0
    // means three scenes' worth of time.
    ratio_line("scene / floor", frames.scene, frames.floor, frames.scene_ratio, "under 2.0",
               frames.scene_ratio < 2.0);
    // The share is printed once from the best rounds and once from the median rounds.
    std::printf("stroke text: %.0f%% of the scene's cost above the floor (%.0f%% median)\n",
                100.0 * text_share(frames.floor, frames.scene, frames.text, &frame_time::best_ms),
                100.0 *
                    text_share(frames.floor, frames.scene, frames.text, &frame_time::median_ms));
    ratio_line("panels / scene", frames.panels, frames.scene, frames.panels_ratio, "at most 3.0",
               frames.panels_ratio <= 3.0);
    ratio_line("world view / scene", frames.world, frames.scene, frames.world_ratio, "at most 2.5",
               frames.world_ratio <= 2.5);
    ratio_line("world view turned / scene", frames.world_drag, frames.scene,
               frames.world_drag_ratio, "at most 3.0", frames.world_drag_ratio <= 3.0);
    ratio_line("F2 and F3, light orbiting / scene", frames.calls_orbit, frames.scene,
               frames.calls_orbit_ratio, "at most 3.5", frames.calls_orbit_ratio <= 3.5);
    ratio_line("the same with a spot / scene", frames.spot_orbit, frames.scene,
               frames.spot_orbit_ratio, "at most 3.5", frames.spot_orbit_ratio <= 3.5);
    ratio_line("F2 and F3, number dragged / scene", frames.number_drag, frames.scene,
               frames.number_drag_ratio, "at most 3.0", frames.number_drag_ratio <= 3.0);
    ratio_line("shaders (F4) / scene", frames.shaders, frames.scene, frames.shaders_ratio,
               "at most 1.5", frames.shaders_ratio <= 1.5);
    // The first F4 is timed once, before the rounds begin, not in every round.
    std::printf("the first F4, loading the entry points and building the shaders: %.1f ms "
                "(target at most 200 ms: %s)\n",
                frames.first_shaders_ms, verdict(frames.first_shaders_ms <= 200));
    std::printf("\n");
    std::printf("orvena animating: %.2f%% of one core over %.1f s, %d frames (%.1f a second) "
                "(target under 2%%: %s)\n",
                cpu_percent, program.watched_s, program.frames_seen,
                program.frames_seen / program.watched_s, verdict(cpu_percent < 2.0));
    std::printf("start to window mapped: %.1f ms mean over %zu starts\n", mean(program.map_ms),
                program.map_ms.size());
    std::printf("start to first frame on screen: %.1f ms mean, %.1f ms worst, over %zu starts\n",
                mean(program.first_frame_ms), largest(program.first_frame_ms),
                program.first_frame_ms.size());
    // VmHWM is read in kB, so dividing by 1024 gives MiB: 51200 becomes 50.0.
    std::printf("peak resident memory (VmHWM): %.1f MiB\n",
                static_cast<double>(program.peak_rss_kb) / 1024.0);
}

}  // namespace

int main(int argc, char** argv)
{
    const options opts = parse(argc, argv);
    // The same software renderer for this process and for the program it starts.
    setenv("LIBGL_ALWAYS_SOFTWARE", "1", 1);
    // The third argument, 1, replaces any value the caller already had for the variable.
    setenv("GALLIUM_DRIVER", "llvmpipe", 1);
    try {
        // The server lives until the end of this block, after measure_frames has closed its own
        // connection and after the report.
        xvfb server;
        // The program first, while this process has no window of its own on the server.
        const program_costs program = measure_program(opts.program, server.display(),
                                                      opts.quick ? 2 : 5, opts.quick ? 2.0 : 10.0);
        const frame_costs frames =
            measure_frames(server.display(), opts.quick ? 0.05 : 0.1, opts.quick ? 4 : 40);
        report(frames, program, opts);
    } catch (const std::exception& error) {
        // This catches errors such as the 30 s waits running out or the display failing to open.
        // Each is reported as one line, and the process returns status 1.
        std::fprintf(stderr, "orvena_bench: %s\n", error.what());
        return 1;
    }
    return 0;
}
