// content-format [--check] PATH...: rewrites the JSON files (a folder: every *.json under it)
// into the written form of assets/, or with --check only names those that are not in it.
// `make format` runs it over assets/.

#include "tools/content-format/ContentFormat.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <vector>

namespace fs = std::filesystem;

// Reads all arguments before formatting a file, so --check counts wherever it stands, and a path
// that does not exist ends the run with 2 and nothing rewritten. A file named directly needs no
// .json extension. Exit status 1 means at least one file was refused, could not be written or,
// with --check, was not in the form; a successful rewrite leaves it 0.
int main(int argc, char** argv) {
    bool check = false;
    std::vector<fs::path> files;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--check") {
            check = true;
        } else if (a == "-h" || a == "--help") {
            std::cout << "usage: content-format [--check] PATH...\n"
                         "  rewrites each JSON file (a folder: every *.json under it) into the written form;\n"
                         "  --check only names the files that are not in it (exit status 1).\n"
                         "  From the project folder: make format (all of assets/), make format FILES=assets/x.json\n";
            return 0;
        } else if (fs::is_directory(a)) {
            std::vector<fs::path> found;
            for (auto& e : fs::recursive_directory_iterator(a))
                if (e.is_regular_file() && e.path().extension() == ".json") found.push_back(e.path());
            // Directory iteration has no fixed order; sorting makes the messages come out alike
            // each run.
            std::sort(found.begin(), found.end());
            files.insert(files.end(), found.begin(), found.end());
        } else if (fs::is_regular_file(a)) {
            files.emplace_back(a);
        } else {
            std::cerr << a << ": no such file or folder\n";
            return 2;
        }
    }
    if (files.empty()) {
        std::cerr << "usage: content-format [--check] PATH...\n";
        return 2;
    }
    int bad = 0;
    for (auto& f : files) {
        // Binary here and in the output, so the comparison and the rewrite see the exact bytes,
        // line ends included.
        std::ifstream in(f, std::ios::binary);
        std::stringstream ss;
        ss << in.rdbuf();
        std::string text = ss.str();
        auto r = content_format::Format(text);
        if (!r.ok) {
            std::cerr << f.string() << ": " << r.error << "\n";
            ++bad;
            continue;
        }
        // A file already in the form is not written again and keeps its modification time.
        if (r.text == text) continue;
        if (check) {
            std::cerr << f.string() << ": not in the written form of content files; run `make format FILES="
                      << f.string() << "`\n";
            ++bad;
            continue;
        }
        // Written beside and renamed, so an interrupted run never leaves half a file.
        fs::path tmp = f;
        // x.json becomes x.json.tmp, whose extension is .tmp, so the folder search above does not
        // pick up one left behind.
        tmp += ".tmp";
        {
            // The inner block ends the stream's life, which flushes and closes the file before it
            // is renamed.
            std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
            out << r.text;
            if (!out) {
                std::cerr << f.string() << ": cannot write\n";
                ++bad;
                continue;
            }
        }
        fs::rename(tmp, f);
        std::cout << "formatted " << f.string() << "\n";
    }
    return bad ? 1 : 0;
}
