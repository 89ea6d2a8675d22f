/* Preloaded into the program by the start-up benchmark: times the library's
   ShowSplashScreen, the splash phase that the bare program does not have, and
   appends its duration in microseconds to the file STARTUP_SPLASH_LOG names.
   The program binds the library's functions by name through dlsym; the hook
   hands out a timing wrapper for that one name. */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>

typedef void (*show_splash_fn)(void*);
typedef void* (*dlsym_fn)(void*, const char*);

static show_splash_fn real_show_splash;

static long now_us(void)
{
    struct timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec * 1000000L + t.tv_nsec / 1000;
}

static void timed_show_splash(void* owner)
{
    const long start = now_us();
    real_show_splash(owner);
    const long spent = now_us() - start;
    const char* log = getenv("STARTUP_SPLASH_LOG");
    FILE* file = log != NULL ? fopen(log, "a") : NULL;
    if (file != NULL) {
        fprintf(file, "%ld\n", spent);
        fclose(file);
    }
}

void* dlsym(void* handle, const char* name)
{
    static dlsym_fn real_dlsym;
    if (real_dlsym == NULL)
        real_dlsym = (dlsym_fn)dlvsym(RTLD_NEXT, "dlsym", "GLIBC_2.34");
    if (real_dlsym == NULL)
        real_dlsym = (dlsym_fn)dlvsym(RTLD_NEXT, "dlsym", "GLIBC_2.2.5");
    void* found = real_dlsym(handle, name);
    if (found != NULL && strcmp(name, "ShowSplashScreen") == 0) {
        real_show_splash = (show_splash_fn)found;
        return (void*)timed_show_splash;
    }
    return found;
}
