// Preloaded into the game to kill it for real: counts its I/O calls on the settings store (the
// store file, its temporaries "STORE.tmp-*" and its folder) and sends itself SIGKILL just before call number
// ISLAND_KILL_AT. With ISLAND_KILL_RECORD=DIR it copies each new file to DIR/N just before the
// rename puts it in place, and on exit prints "store io calls N" on stderr.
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

static long calls, killAt = -1, renames;
static char store[4096], temporaries[4096], folder[4096];
static const char* record;
static int tracked[1024];

__attribute__((constructor)) static void start(void) {
    const char* path = getenv("ISLAND_KILL_STORE");
    const char* at = getenv("ISLAND_KILL_AT");
    record = getenv("ISLAND_KILL_RECORD");
    if (at) killAt = atol(at);
    if (!path) return;
    snprintf(store, sizeof store, "%s", path);
    snprintf(temporaries, sizeof temporaries, "%s.tmp-", path);
    char copy[4096];
    snprintf(copy, sizeof copy, "%s", path);
    snprintf(folder, sizeof folder, "%s", dirname(copy));
}

__attribute__((destructor)) static void finish(void) {
    if (record) fprintf(stderr, "store io calls %ld\n", calls);
}

static int ours(const char* path) {
    return store[0] && (strcmp(path, store) == 0 || strncmp(path, temporaries, strlen(temporaries)) == 0 ||
                        strcmp(path, folder) == 0);
}

static void io_call(void) {
    if (++calls == killAt) raise(SIGKILL);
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
    if (mine) io_call();
    int fd = real(path, flags, mode);
    if (mine && fd >= 0 && fd < 1024) tracked[fd] = 1;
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
    if (is_tracked(fd)) io_call();
    return real(fd, data, size);
}

int fsync(int fd) {
    REAL(fd_fn, real, "fsync");
    if (is_tracked(fd)) io_call();
    return real(fd);
}

int close(int fd) {
    REAL(fd_fn, real, "close");
    if (is_tracked(fd)) {
        io_call();
        tracked[fd] = 0;
    }
    return real(fd);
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
    if (ours(to)) {
        io_call();
        if (record) keep_copy(from);
    }
    return real(from, to);
}
