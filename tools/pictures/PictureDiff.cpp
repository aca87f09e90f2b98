// picture_diff REFERENCES RUN [DIFFS]: every PNG of the folder REFERENCES against the file of the
// same name in RUN, pixel by pixel over all four channels. Prints one line a picture; for a
// picture that differs, writes DIFFS/<name> (the reference dimmed, differing pixels red).
// Exit status 0 when every picture is identical, 1 otherwise, 2 on a usage error.
#include "engine/render/Image.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using engine::Image;

namespace {

// firstX and firstY stay -1 while pixels is 0; they count from the top left of the file.
struct Difference {
    long pixels = 0;
    int maxChannel = 0;
    int firstX = -1, firstY = -1;
};

// Expects both pictures to have the same size, which main checks first: the loops take their
// bounds from a and read b at the same places. diff may be null; otherwise it is replaced by a
// picture of a's size.
Difference Compare(const Image& a, const Image& b, Image* diff) {
    Difference d;
    if (diff) *diff = Image(a.Width(), a.Height());
    for (int y = 0; y < a.Height(); ++y)
        for (int x = 0; x < a.Width(); ++x) {
            const engine::Rgba8 p = a.At(x, y), q = b.At(x, y);
            const int dist = engine::ColorDistance(p, q);
            if (dist > 0) {
                // y counts up from the bottom row, so with a height of 100, y = 99 is reported as
                // row 0. The scan starts at y = 0, and the first pixel found thus lies in the
                // lowest row that differs.
                if (d.pixels++ == 0) d.firstX = x, d.firstY = a.Height() - 1 - y;  // file rows, top down
                d.maxChannel = std::max(d.maxChannel, dist);
            }
            // Both colours are written opaque, so a picture that differs only in alpha still shows
            // where. A channel of 200 dims to 66.
            if (diff)
                diff->Set(x, y, dist > 0 ? engine::Rgba8{255, 0, 0, 255}
                                         : engine::Rgba8{std::uint8_t(p.r / 3), std::uint8_t(p.g / 3), std::uint8_t(p.b / 3), 255});
        }
    return d;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: picture_diff REFERENCES RUN [DIFFS]\n");
        return 2;
    }
    const fs::path refs = argv[1], run = argv[2];
    const fs::path diffs = argc > 3 ? fs::path(argv[3]) : fs::path();
    std::vector<fs::path> files;
    std::error_code ec;
    // With ec a missing folder gives an empty loop instead of an exception; the check below then
    // ends the run, so having no references does not count as success.
    for (auto& e : fs::directory_iterator(refs, ec))
        if (e.path().extension() == ".png") files.push_back(e.path());
    if (ec || files.empty()) {
        std::fprintf(stderr, "picture_diff: no reference pictures in %s\n", refs.c_str());
        return 2;
    }
    std::sort(files.begin(), files.end());
    int failed = 0;
    // A failed picture does not stop the run. Files found only in RUN are not looked at.
    for (auto& ref : files) {
        const std::string name = ref.filename().string();
        Image a, b;
        std::string error;
        if (!Image::LoadPng(ref.string(), a, &error)) {
            std::printf("%-40s unreadable reference: %s\n", name.c_str(), error.c_str());
            ++failed;
            continue;
        }
        if (!Image::LoadPng((run / name).string(), b, &error)) {
            std::printf("%-40s missing in the run: %s\n", name.c_str(), error.c_str());
            ++failed;
            continue;
        }
        if (a.Width() != b.Width() || a.Height() != b.Height()) {
            std::printf("%-40s size %dx%d, reference %dx%d\n", name.c_str(), b.Width(), b.Height(), a.Width(), a.Height());
            ++failed;
            continue;
        }
        Image diff;
        const Difference d = Compare(a, b, diffs.empty() ? nullptr : &diff);
        if (d.pixels == 0) {
            std::printf("%-40s identical\n", name.c_str());
            continue;
        }
        ++failed;
        std::printf("%-40s %ld pixels differ (%.3f %%), by up to %d in a channel; the first at (%d, %d) from the top left\n",
                    name.c_str(), d.pixels, 100.0 * double(d.pixels) / (double(a.Width()) * a.Height()), d.maxChannel,
                    d.firstX, d.firstY);
        if (!diffs.empty()) {
            // ec is not read after this call; a picture that cannot be saved is reported by the
            // line below.
            fs::create_directories(diffs, ec);
            if (!diff.SavePng((diffs / name).string())) std::printf("  (cannot write %s)\n", (diffs / name).c_str());
        }
    }
    return failed == 0 ? 0 : 1;
}
