// Takes libFuzzer's place in builds without it: runs the target once on each file named.
#include <fstream>
#include <iterator>
#include <span>
#include <string>

#include "Fuzz.h"

int main(int argc, char** argv) {
    fuzz::Require(argc > 1, "the target has seeds");
    for (const char* path : std::span(argv, argc).subspan(1)) {
        std::ifstream file(path, std::ios::binary);
        fuzz::Require(file.is_open(), "each seed can be read");
        fuzz::Run(std::string(std::istreambuf_iterator<char>(file), {}));
    }
}
