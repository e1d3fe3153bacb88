// Preloaded into the game to kill it for real: counts its I/O calls on the settings store (the
// store file, its temporaries "STORE.tmp-*" and its folder) and sends itself SIGKILL at call
// number ISLAND_KILL_AT: just before it (ISLAND_KILL_WHEN=before, the default), just after it
// (after), or in the middle of write number ISLAND_KILL_AT, half its bytes written (middle). With
// ISLAND_KILL_RECORD=DIR it copies each new file to DIR/N just before the rename puts it in place,
// and on exit prints "store io calls N writes W" on stderr.
#define _GNU_SOURCE
#include <dlfcn.h>
#include <fcntl.h>
#include <libgen.h>
#include <signal.h>
#include <stdarg.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

enum When { BEFORE, AFTER, MIDDLE };

static long calls, writes, killAt = -1, renames;
static enum When when = BEFORE;
static char store[4096], temporaries[4096], folder[4096];
static const char* record;
static int tracked[1024];

__attribute__((constructor)) static void start(void) {
    const char* path = getenv("ISLAND_KILL_STORE");
    const char* at = getenv("ISLAND_KILL_AT");
    const char* moment = getenv("ISLAND_KILL_WHEN");
    record = getenv("ISLAND_KILL_RECORD");
    if (at) killAt = atol(at);
    if (moment && strcmp(moment, "after") == 0) when = AFTER;
    if (moment && strcmp(moment, "middle") == 0) when = MIDDLE;
    if (!path) return;
    snprintf(store, sizeof store, "%s", path);
    snprintf(temporaries, sizeof temporaries, "%s.tmp-", path);
    char copy[4096];
    snprintf(copy, sizeof copy, "%s", path);
    snprintf(folder, sizeof folder, "%s", dirname(copy));
}

__attribute__((destructor)) static void finish(void) {
    if (record) fprintf(stderr, "store io calls %ld writes %ld\n", calls, writes);
}

static int ours(const char* path) {
    return store[0] && (strcmp(path, store) == 0 || strncmp(path, temporaries, strlen(temporaries)) == 0 ||
                        strcmp(path, folder) == 0);
}

// Counts one call; true when the kill falls on it. A kill before it happens at once.
static int kill_falls_on(int is_write) {
    ++calls;
    if (is_write) ++writes;
    int here = when == MIDDLE ? is_write && writes == killAt : calls == killAt;
    if (here && when == BEFORE) raise(SIGKILL);
    return here;
}

// After the call (or, in the middle of a write, after its first half).
static void kill_if(int here) {
    if (here) raise(SIGKILL);
}

typedef int (*open_fn)(const char*, int, ...);
typedef ssize_t (*write_fn)(int, const void*, size_t);
typedef int (*fd_fn)(int);
typedef int (*rename_fn)(const char*, const char*);

// dlsym gives an object pointer; copying it is how POSIX turns it into a function pointer.
#define REAL(type, name, symbol) \
    type name;                   \
    do {                         \
        void* found = dlsym(RTLD_NEXT, symbol); \
        memcpy(&name, &found, sizeof found);    \
    } while (0)

static int is_tracked(int fd) { return fd >= 0 && fd < 1024 && tracked[fd]; }

static int open_with(const char* name, const char* path, int flags, mode_t mode) {
    REAL(open_fn, real, name);
    int mine = ours(path);
    int here = mine && kill_falls_on(0);
    int fd = real(path, flags, mode);
    if (mine && fd >= 0 && fd < 1024) tracked[fd] = 1;
    kill_if(here);
    return fd;
}

int open(const char* path, int flags, ...) {
    va_list args;
    va_start(args, flags);
    mode_t mode = (flags & O_CREAT) ? (mode_t)va_arg(args, int) : 0;
    va_end(args);
    return open_with("open", path, flags, mode);
}

int open64(const char* path, int flags, ...) {
    va_list args;
    va_start(args, flags);
    mode_t mode = (flags & O_CREAT) ? (mode_t)va_arg(args, int) : 0;
    va_end(args);
    return open_with("open64", path, flags, mode);
}

ssize_t write(int fd, const void* data, size_t size) {
    REAL(write_fn, real, "write");
    int here = is_tracked(fd) && kill_falls_on(1);
    if (here && when == MIDDLE) {
        real(fd, data, size / 2);
        raise(SIGKILL);
    }
    ssize_t n = real(fd, data, size);
    kill_if(here);
    return n;
}

int fsync(int fd) {
    REAL(fd_fn, real, "fsync");
    int here = is_tracked(fd) && kill_falls_on(0);
    int result = real(fd);
    kill_if(here);
    return result;
}

int close(int fd) {
    REAL(fd_fn, real, "close");
    int here = 0;
    if (is_tracked(fd)) {
        here = kill_falls_on(0);
        tracked[fd] = 0;
    }
    int result = real(fd);
    kill_if(here);
    return result;
}

static void keep_copy(const char* from) {
    char to[4096];
    snprintf(to, sizeof to, "%s/%ld", record, ++renames);
    FILE* in = fopen(from, "rb");
    FILE* out = fopen(to, "wb");
    char chunk[4096];
    for (size_t n; in && out && (n = fread(chunk, 1, sizeof chunk, in)) > 0;) fwrite(chunk, 1, n, out);
    if (in) fclose(in);
    if (out) fclose(out);
}

int rename(const char* from, const char* to) {
    REAL(rename_fn, real, "rename");
    int here = 0;
    if (ours(to)) {
        here = kill_falls_on(0);
        if (record) keep_copy(from);
    }
    int result = real(from, to);
    kill_if(here);
    return result;
}
