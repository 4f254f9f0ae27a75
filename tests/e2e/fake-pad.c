/* A stand-in gamepad for the pad tests. Preloaded into the game
 * (LD_PRELOAD), it answers for /dev/input/js0 the way the kernel's joystick
 * device does: each open gets its own stream of struct js_event, starting
 * with the pad's whole state as JS_EVENT_INIT events, and JSIOCGVERSION,
 * JSIOCGAXES, JSIOCGBUTTONS and JSIOCGNAME answer for the pad. Every other
 * joystick device is missing, so a pad on the machine running the tests
 * is never seen.
 *
 * Environment:
 *   HOLLY_FAKE_PAD       the pad: "xbox" (an Xbox 360 pad: 8 axes, 11
 *                        buttons) or "playstation" (a DualShock 4: 8 axes,
 *                        13 buttons), as their Linux drivers present them
 *   HOLLY_FAKE_PAD_FIFO  a named pipe the test writes lines to:
 *                          axis N VALUE     axis N moves to VALUE
 *                                           (-32767..32767)
 *                          button N VALUE   button N is let go (0) or
 *                                           pressed (1)
 *                          rest             every axis and button back
 *                                           where the pad rests
 *                          unplug           the pad goes: its device is
 *                                           gone, its open streams end
 *                          plug             it comes back, at rest, as a
 *                                           new device (another inode)
 *
 * Build: cc -shared -fPIC -o fake-pad.so fake-pad.c -ldl -lpthread */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <errno.h>
#include <fcntl.h>
#include <linux/joystick.h>
#include <pthread.h>
#include <stdarg.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <time.h>
#include <unistd.h>

#define AXES 8
#define MAX_OPEN 16

struct Layout {
    const char* key;
    const char* name;
    int buttons;
    /* Where each axis rests: the sticks a little off their middle, as worn
     * sticks are, and the triggers (axes 2 and 5) fully out. */
    int16_t rest[AXES];
};

/* Both drivers give the same axes: left stick X and Y, left trigger, right
 * stick X and Y, right trigger, cross X and Y. */
static const struct Layout layouts[] = {
    /* xpad: A B X Y LB RB Back Start Guide LS RS */
    {"xbox", "Microsoft X-Box 360 pad", 11, {-1250, 830, -32767, 412, -660, -32767, 0, 0}},
    /* hid-sony: Cross Circle Triangle Square L1 R1 L2 R2 Share Options PS
     * L3 R3 */
    {"playstation", "Sony Interactive Entertainment Wireless Controller", 13,
     {258, 258, -32767, 258, 258, -32767, 0, 0}},
};

static const struct Layout* pad;
static int16_t axisNow[AXES];
static uint8_t buttonNow[32];
static int gameEnds[MAX_OPEN];   /* the game's end of each open stream */
static int ourEnds[MAX_OPEN];    /* ours, written to; -1 when free */
static int streams;
static pthread_mutex_t lock = PTHREAD_MUTEX_INITIALIZER;
static pthread_once_t started = PTHREAD_ONCE_INIT;
static volatile int plugged = 1;
static volatile int generation;  /* how many times the pad was plugged in again */

static uint32_t nowMs(void)
{
    struct timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    return (uint32_t)(now.tv_sec * 1000 + now.tv_nsec / 1000000);
}

static void sendEvent(int end, uint8_t type, uint8_t number, int16_t value)
{
    struct js_event event = {nowMs(), value, type, number};
    send(end, &event, sizeof event, MSG_NOSIGNAL | MSG_DONTWAIT);
}

/* To every open stream (lock held). */
static void broadcast(uint8_t type, uint8_t number, int16_t value)
{
    for (int i = 0; i < streams; i++) {
        if (ourEnds[i] >= 0) {
            sendEvent(ourEnds[i], type, number, value);
        }
    }
}

static void obey(const char* line)
{
    int number = 0;
    int value = 0;
    pthread_mutex_lock(&lock);
    if (sscanf(line, "axis %d %d", &number, &value) == 2 && number >= 0 && number < AXES) {
        axisNow[number] = (int16_t)value;
        broadcast(JS_EVENT_AXIS, (uint8_t)number, (int16_t)value);
    } else if (sscanf(line, "button %d %d", &number, &value) == 2 && number >= 0 && number < pad->buttons) {
        buttonNow[number] = (uint8_t)(value != 0);
        broadcast(JS_EVENT_BUTTON, (uint8_t)number, (int16_t)(value != 0));
    } else if (strncmp(line, "rest", 4) == 0) {
        for (int a = 0; a < AXES; a++) {
            if (axisNow[a] != pad->rest[a]) {
                axisNow[a] = pad->rest[a];
                broadcast(JS_EVENT_AXIS, (uint8_t)a, pad->rest[a]);
            }
        }
        for (int b = 0; b < pad->buttons; b++) {
            if (buttonNow[b]) {
                buttonNow[b] = 0;
                broadcast(JS_EVENT_BUTTON, (uint8_t)b, 0);
            }
        }
    } else if (strncmp(line, "unplug", 6) == 0) {
        plugged = 0;
        for (int i = 0; i < streams; i++) {
            if (ourEnds[i] >= 0) {
                shutdown(ourEnds[i], SHUT_RDWR);
            }
        }
    } else if (strncmp(line, "plug", 4) == 0) {
        plugged = 1;
        generation++;
        memcpy(axisNow, pad->rest, sizeof axisNow);
        memset(buttonNow, 0, sizeof buttonNow);
    } else {
        fprintf(stderr, "fake-pad: unknown line: %s", line);
    }
    pthread_mutex_unlock(&lock);
}

/* Reads the test's lines for as long as the game runs. The pipe is opened
 * for writing too, so a test's writer closing it is no end of file. */
static void* followTest(void* unused)
{
    (void)unused;
    const char* path = getenv("HOLLY_FAKE_PAD_FIFO");
    FILE* lines = path ? fopen(path, "r+") : NULL;
    if (!lines) {
        fprintf(stderr, "fake-pad: cannot open HOLLY_FAKE_PAD_FIFO\n");
        return NULL;
    }
    char line[128];
    while (fgets(line, sizeof line, lines)) {
        obey(line);
    }
    return NULL;
}

static void start(void)
{
    pthread_t thread;
    pthread_create(&thread, NULL, followTest, NULL);
    pthread_detach(thread);
}

__attribute__((constructor)) static void choosePad(void)
{
    const char* key = getenv("HOLLY_FAKE_PAD");
    for (size_t i = 0; key && i < sizeof layouts / sizeof layouts[0]; i++) {
        if (strcmp(key, layouts[i].key) == 0) {
            pad = &layouts[i];
        }
    }
    if (pad) {
        memcpy(axisNow, pad->rest, sizeof axisNow);
    }
    /* Programs the game starts (a message box) have no pad. */
    unsetenv("LD_PRELOAD");
}

/* -1 when path is no joystick device; 1 for the pad's; 0 for another. */
static int joystickDevice(const char* path)
{
    int number = 0;
    char rest = 0;
    if (sscanf(path, "/dev/input/js%d%c", &number, &rest) != 1 && sscanf(path, "/dev/js%d%c", &number, &rest) != 1) {
        return -1;
    }
    return pad && plugged && number == 0 && strncmp(path, "/dev/input/", 11) == 0;
}

static int openPad(int flags)
{
    int ends[2];
    pthread_once(&started, start);
    pthread_mutex_lock(&lock);
    if (streams == MAX_OPEN || socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0) {
        pthread_mutex_unlock(&lock);
        errno = EMFILE;
        return -1;
    }
    if (flags & O_NONBLOCK) {
        fcntl(ends[0], F_SETFL, O_NONBLOCK);
    }
    gameEnds[streams] = ends[0];
    ourEnds[streams] = ends[1];
    streams++;
    for (int b = 0; b < pad->buttons; b++) {
        sendEvent(ends[1], JS_EVENT_BUTTON | JS_EVENT_INIT, (uint8_t)b, buttonNow[b]);
    }
    for (int a = 0; a < AXES; a++) {
        sendEvent(ends[1], JS_EVENT_AXIS | JS_EVENT_INIT, (uint8_t)a, axisNow[a]);
    }
    pthread_mutex_unlock(&lock);
    return ends[0];
}

static int padStream(int fd)
{
    int found = -1;
    pthread_mutex_lock(&lock);
    for (int i = 0; i < streams; i++) {
        if (ourEnds[i] >= 0 && gameEnds[i] == fd) {
            found = i;
        }
    }
    pthread_mutex_unlock(&lock);
    return found;
}

static int openFile(const char* symbol, const char* path, int flags, mode_t mode)
{
    int device = joystickDevice(path);
    if (device == 1) {
        return openPad(flags);
    }
    if (device == 0) {
        errno = ENOENT;
        return -1;
    }
    int (*real)(const char*, int, ...) = (int (*)(const char*, int, ...))dlsym(RTLD_NEXT, symbol);
    return real(path, flags, mode);
}

int open(const char* path, int flags, ...)
{
    va_list args;
    va_start(args, flags);
    mode_t mode = (flags & (O_CREAT | O_TMPFILE)) ? va_arg(args, mode_t) : 0;
    va_end(args);
    return openFile("open", path, flags, mode);
}

int open64(const char* path, int flags, ...)
{
    va_list args;
    va_start(args, flags);
    mode_t mode = (flags & (O_CREAT | O_TMPFILE)) ? va_arg(args, mode_t) : 0;
    va_end(args);
    return openFile("open64", path, flags, mode);
}

int __open_2(const char* path, int flags)
{
    return openFile("open", path, flags, 0);
}

int __open64_2(const char* path, int flags)
{
    return openFile("open64", path, flags, 0);
}

int close(int fd)
{
    int (*real)(int) = (int (*)(int))dlsym(RTLD_NEXT, "close");
    int stream = padStream(fd);
    if (stream >= 0) {
        pthread_mutex_lock(&lock);
        real(ourEnds[stream]);
        ourEnds[stream] = -1;
        pthread_mutex_unlock(&lock);
    }
    return real(fd);
}

/* The device node: a character device whose inode changes each time the pad
 * is plugged in. */
static int statFile(const char* symbol, const char* path, struct stat* buf)
{
    int device = joystickDevice(path);
    if (device == 1) {
        memset(buf, 0, sizeof *buf);
        buf->st_mode = S_IFCHR | 0664;
        buf->st_ino = (ino_t)(4242 + generation);
        buf->st_rdev = makedev(13, 0);
        return 0;
    }
    if (device == 0) {
        errno = ENOENT;
        return -1;
    }
    int (*real)(const char*, struct stat*) = (int (*)(const char*, struct stat*))dlsym(RTLD_NEXT, symbol);
    return real(path, buf);
}

int stat(const char* path, struct stat* buf)
{
    return statFile("stat", path, buf);
}

int stat64(const char* path, struct stat64* buf)
{
    return statFile("stat64", path, (struct stat*)buf);
}

int ioctl(int fd, unsigned long request, ...)
{
    va_list args;
    va_start(args, request);
    void* argument = va_arg(args, void*);
    va_end(args);
    if (padStream(fd) >= 0 && _IOC_TYPE(request) == 'j') {
        switch (_IOC_NR(request)) {
        case _IOC_NR(JSIOCGVERSION):
            *(uint32_t*)argument = JS_VERSION;
            return 0;
        case _IOC_NR(JSIOCGAXES):
            *(uint8_t*)argument = AXES;
            return 0;
        case _IOC_NR(JSIOCGBUTTONS):
            *(uint8_t*)argument = (uint8_t)pad->buttons;
            return 0;
        case _IOC_NR(JSIOCGNAME(0)): {
            size_t size = _IOC_SIZE(request);
            size_t length = strlen(pad->name) + 1;
            if (length > size) {
                length = size;
            }
            memcpy(argument, pad->name, length);
            return (int)length;
        }
        }
        errno = EINVAL;
        return -1;
    }
    int (*real)(int, unsigned long, ...) = (int (*)(int, unsigned long, ...))dlsym(RTLD_NEXT, "ioctl");
    return real(fd, request, argument);
}
