// zeri_soundgen: writes every generated sound of the game under the folder given.
//   zeri_soundgen <out dir>
#include "Sounds.h"

#include <cstdio>
#include <filesystem>

namespace sound {

void Output::Write(const std::string& rel, Buffer& buffer, float peak) {
    // Rescales the caller's buffer in place, so its samples stay changed after the call.
    buffer.Normalize(peak);
    std::filesystem::path p = std::filesystem::path(dir) / rel;
    // With an error code this call doesn't throw. If the folder can't be made, opening the file
    // fails in WriteWav and is counted below.
    std::error_code ec;
    std::filesystem::create_directories(p.parent_path(), ec);
    if (buffer.WriteWav(p.string())) {
        ++written;
    } else {
        std::fprintf(stderr, "zeri_soundgen: cannot write %s\n", p.string().c_str());
        ++failed;
    }
}

}  // namespace sound

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: zeri_soundgen <out dir>\n");
        return 2;
    }
    sound::Output out{.dir = argv[1]};
    sound::WriteMusic(out);
    sound::WriteEffects(out);
    std::printf("zeri_soundgen: %d sounds in %s\n", out.written, argv[1]);
    // One failed file doesn't stop the rest, but it turns the exit code to 1.
    return out.failed == 0 ? 0 : 1;
}
