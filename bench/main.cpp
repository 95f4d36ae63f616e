// tarvena_bench: solves one benchmark spot and prints its figures.
#include <cstdio>

int main(int argc, char **argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s SPOT\n", argv[0]);
        return 2;
    }
    std::fprintf(stderr, "tarvena_bench: no solver yet\n");
    return 1;
}
