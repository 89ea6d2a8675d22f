/* Preloaded into the programs by the start-up benchmark. The program binds
   the library's functions by name through dlsym; for ShowSplashScreen, the
   splash phase that the bare program does not have, the hook hands out a
   wrapper that leaves the splash out when STARTUP_SPLASH is "skip" and
   otherwise shows it, and appends a line to the file STARTUP_SPLASH_LOG
   names: "skipped" or the call's duration in microseconds. */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>

typedef void (*show_splash_fn)(void*);
typedef void* (*dlsym_fn)(void*, const char*);

static show_splash_fn real_show_splash;

/* POSIX lets a data pointer from dlsym hold a function's address; ISO C has
   no cast between the two, so the bits are copied. */
_Static_assert(sizeof(void*) == sizeof(show_splash_fn) && sizeof(void*) == sizeof(dlsym_fn),
               "function and data pointers differ in size");

static dlsym_fn to_dlsym(void* address)
{
    dlsym_fn function;
    memcpy(&function, &address, sizeof function);
    return function;
}

static show_splash_fn to_show_splash(void* address)
{
    show_splash_fn function;
    memcpy(&function, &address, sizeof function);
    return function;
}

static void* to_address(show_splash_fn function)
{
    void* address;
    memcpy(&address, &function, sizeof address);
    return address;
}

static long now_us(void)
{
    struct timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec * 1000000L + t.tv_nsec / 1000;
}

static void timed_show_splash(void* owner)
{
    const char* mode = getenv("STARTUP_SPLASH");
    const int skip = mode != NULL && strcmp(mode, "skip") == 0;
    const long start = now_us();
    if (!skip)
        real_show_splash(owner);
    const long spent = now_us() - start;
    const char* log = getenv("STARTUP_SPLASH_LOG");
    FILE* file = log != NULL ? fopen(log, "a") : NULL;
    if (file != NULL) {
        if (skip)
            fputs("skipped\n", file);
        else
            fprintf(file, "%ld\n", spent);
        fclose(file);
    }
}

void* dlsym(void* handle, const char* name)
{
    static dlsym_fn real_dlsym;
    if (real_dlsym == NULL)
        real_dlsym = to_dlsym(dlvsym(RTLD_NEXT, "dlsym", "GLIBC_2.34"));
    if (real_dlsym == NULL)
        real_dlsym = to_dlsym(dlvsym(RTLD_NEXT, "dlsym", "GLIBC_2.2.5"));
    void* found = real_dlsym(handle, name);
    if (found != NULL && strcmp(name, "ShowSplashScreen") == 0) {
        real_show_splash = to_show_splash(found);
        return to_address(timed_show_splash);
    }
    return found;
}
