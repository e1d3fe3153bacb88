// Preloaded into the game by the window benchmark: counts the frames it presents, and keeps the
// count in the file ISLAND_PRESENT_COUNT names (overwritten in place at each present), so that the
// benchmark can read how many frames were shown between two moments of the run. With
// ISLAND_SAY_FIRST_PRESENT set it also writes "presented" on stdout once the first present has
// returned, the moment the launch benchmark stops its clock at.
#define _GNU_SOURCE
#include <dlfcn.h>
#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

typedef struct SDL_Renderer SDL_Renderer;

static unsigned long presents;
static int countFile = -1;
static int sayFirst;

__attribute__((constructor)) static void start(void) {
    const char* path = getenv("ISLAND_PRESENT_COUNT");
    if (path) countFile = open(path, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    sayFirst = getenv("ISLAND_SAY_FIRST_PRESENT") != NULL;
}

void SDL_RenderPresent(SDL_Renderer* renderer) {
    static void (*present)(SDL_Renderer*);
    if (!present) {
        // dlsym gives an object pointer; copying it is how POSIX turns it into a function pointer.
        void* found = dlsym(RTLD_NEXT, "SDL_RenderPresent");
        memcpy(&present, &found, sizeof found);
    }
    present(renderer);
    ++presents;
    if (presents == 1 && sayFirst) {
        static const char said[] = "presented\n";
        if (write(STDOUT_FILENO, said, sizeof said - 1) < 0) sayFirst = 0;
    }
    if (countFile < 0) return;
    char line[32];
    int n = snprintf(line, sizeof line, "%20lu\n", presents);
    if (pwrite(countFile, line, (size_t)n, 0) != n) countFile = -1;
}
