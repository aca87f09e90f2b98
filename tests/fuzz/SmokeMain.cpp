// Runs a fuzz target's entry point without libFuzzer (any compiler): every seed of a corpus
// folder, then a fixed number of seeded mutations of them (bytes flipped, cut, repeated,
// nested deeper, spliced), so `make test` plays each target for a few seconds.
// Usage: <target> CORPUS_DIR [MUTATIONS] [SEED]

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

// Replays the files of one folder through the linked fuzz entry point, then feeds it mutated
// copies, all in one process, so state the target keeps between calls carries over from one input
// to the next. main loads and sorts the seeds, Mutate builds a new input from one of them with a
// shared generator, and Run hands over the bytes. The return value of the entry point is dropped:
// a target signals failure by ending the process.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

void Run(const std::string& input) {
    LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(input.data()), input.size());
}

// Works on its own copy, so the seeds stay as loaded. The list must not be empty, since the splice
// below indexes it.
std::string Mutate(std::string s, const std::vector<std::string>& seeds, std::mt19937& rng) {
    // Gives 0 to n - 1, and 0 for n = 0, where n - 1 would wrap round to the largest size_t. Calls
    // with size() + 1 can also choose the end of the text.
    auto pick = [&](std::size_t n) { return n == 0 ? 0 : std::uniform_int_distribution<std::size_t>(0, n - 1)(rng); };
    static const char* tokens[] = {"1e400", "-1e400", "NaN", "null", "99999999999", "18446744073709551616", "-0",
                                   "\"", "{", "}", "[", "]", ",", ":", "\"../../etc/passwd\"", "\"/etc\"", "1e39", "//"};
    int rounds = 1 + static_cast<int>(pick(4));
    for (int r = 0; r < rounds; ++r) {
        switch (pick(6)) {
            case 0:
                if (!s.empty()) s[pick(s.size())] = static_cast<char>(pick(256));
                break;
            case 1: s.resize(pick(s.size() + 1)); break;
            case 2: s.insert(pick(s.size() + 1), tokens[pick(std::size(tokens))]); break;
            case 3: {
                std::size_t depth = 1 + pick(300);
                std::size_t at = pick(s.size() + 1);
                s.insert(at, std::string(depth, '[') + "0" + std::string(depth, ']'));
                break;
            }
            case 4: {
                const std::string& other = seeds[pick(seeds.size())];
                std::size_t from = pick(other.size() + 1);
                // from may equal the other seed's size; substr then returns an empty string and
                // the round changes nothing.
                s.insert(pick(s.size() + 1), other.substr(from, pick(other.size() - from + 1)));
                break;
            }
            default:
                if (!s.empty()) {
                    // With 10 bytes and from = 7, len is 0 to 3, so the piece stays inside the
                    // text.
                    std::size_t from = pick(s.size()), len = pick(std::min<std::size_t>(64, s.size() - from) + 1);
                    s.insert(pick(s.size() + 1), s.substr(from, len));
                }
        }
    }
    return s;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s CORPUS_DIR [MUTATIONS] [SEED]\n", argv[0]);
        return 2;
    }
    int mutations = argc > 2 ? std::atoi(argv[2]) : 2000;
    unsigned seed = argc > 3 ? static_cast<unsigned>(std::strtoul(argv[3], nullptr, 10)) : 1;
    std::vector<std::string> seeds;
    for (const auto& e : std::filesystem::directory_iterator(argv[1])) {
        std::ifstream in(e.path(), std::ios::binary);
        seeds.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    // Folder iteration has no set order; sorting by content keeps a given seed number tied to the
    // same run.
    std::sort(seeds.begin(), seeds.end());
    if (seeds.empty()) {
        std::fprintf(stderr, "no seeds in %s\n", argv[1]);
        return 2;
    }
    for (const std::string& s : seeds) Run(s);
    std::mt19937 rng(seed);
    for (int i = 0; i < mutations; ++i) Run(Mutate(seeds[i % seeds.size()], seeds, rng));
    std::printf("%zu seeds and %d mutations ran\n", seeds.size(), mutations);
    return 0;
}
