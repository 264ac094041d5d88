// Writes a benchmark game (see games.h) as glimmore.dat into DIR:
//   make_games plain|wanderers DIR
#include <unistd.h>

#include <cstdio>

#include "games.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: make_games plain|wanderers DIR\n");
        return 2;
    }
    if (::chdir(argv[2]) != 0) {
        std::perror(argv[2]);
        return 1;
    }
    if (!bench_games::make_game(argv[1])) {
        std::fprintf(stderr, "usage: make_games plain|wanderers DIR\n");
        return 2;
    }
    return data::save_data_file() ? 0 : 1;
}
