/* Waits for the first top-level window of at least 400 x 300 to be mapped and then to show more than one
 * colour, and prints both moments in seconds since a start time given on the command line:
 * "mapped=S drawn=S" ("NA" for what did not happen before the time-out). */
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <stdio.h>
#include <stdlib.h>
#include <time.h>

static double now(void) {
    struct timespec t;
    clock_gettime(CLOCK_REALTIME, &t);
    return (double)t.tv_sec + (double)t.tv_nsec / 1e9;
}

static void pause_briefly(void) {
    const struct timespec step = {0, 2000000};
    nanosleep(&step, NULL);
}

static Window find_large_viewable_window(Display* display) {
    Window root_return, parent_return, *children = NULL, found = 0;
    unsigned int count = 0;
    if (!XQueryTree(display, DefaultRootWindow(display), &root_return, &parent_return, &children, &count)) {
        return 0;
    }
    for (unsigned int i = 0; i < count && !found; ++i) {
        XWindowAttributes attributes;
        if (XGetWindowAttributes(display, children[i], &attributes) && attributes.map_state == IsViewable &&
            attributes.width >= 400 && attributes.height >= 300) {
            found = children[i];
        }
    }
    XFree(children);
    return found;
}

/* A cleared window is one colour; the first frame of content is not. Samples a grid, not every pixel. */
static int shows_content(Display* display, Window window) {
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(display, window, &attributes)) {
        return 0;
    }
    XImage* image = XGetImage(display, window, 0, 0, (unsigned)attributes.width, (unsigned)attributes.height,
                              AllPlanes, ZPixmap);
    if (!image) {
        return 0;
    }
    const unsigned long first = XGetPixel(image, 0, 0);
    int differs = 0;
    for (int y = 0; y < attributes.height && !differs; y += 4) {
        for (int x = 0; x < attributes.width && !differs; x += 4) {
            differs = XGetPixel(image, x, y) != first;
        }
    }
    XDestroyImage(image);
    return differs;
}

static int ignore_errors(Display* display, XErrorEvent* error) {
    (void)display;
    (void)error;
    return 0;
}

int main(int argc, char** argv) {
    if (argc != 3) {
        fprintf(stderr, "usage: first_frame_probe START_EPOCH_SECONDS TIMEOUT_SECONDS\n");
        return 2;
    }
    const double start = atof(argv[1]);
    const double deadline = start + atof(argv[2]);
    Display* display = XOpenDisplay(NULL);
    if (!display) {
        fprintf(stderr, "first_frame_probe: no display\n");
        return 2;
    }
    /* Windows come and go while we look at them. */
    XSetErrorHandler(ignore_errors);
    double mapped = -1, drawn = -1;
    Window window = 0;
    while (drawn < 0 && now() < deadline) {
        if (!window) {
            window = find_large_viewable_window(display);
            if (window) {
                mapped = now() - start;
            }
        }
        if (window && shows_content(display, window)) {
            drawn = now() - start;
        }
        if (drawn < 0) {
            pause_briefly();
        }
    }
    if (mapped < 0) {
        printf("mapped=NA drawn=NA\n");
    } else if (drawn < 0) {
        printf("mapped=%.3f drawn=NA\n", mapped);
    } else {
        printf("mapped=%.3f drawn=%.3f\n", mapped, drawn);
    }
    XCloseDisplay(display);
    return 0;
}
