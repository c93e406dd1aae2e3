/* A weston module that gives the compositor one seat with a keyboard.
 *
 * Weston's headless back end has no input devices, so it has no seat: no window is ever
 * activated and no client gets the keyboard focus, and a program whose handlers run when the
 * focus leaves a field can not be driven at all. With this seat, the desktop shell activates
 * each new window as a desktop does, and moving the focus through the accessibility interface
 * (AT-SPI "SetFocus") gives the widgets real focus-in and focus-out events. No key is ever
 * pressed on it.
 *
 * It builds against the public headers of whichever libweston is installed (libweston-10,
 * libweston-14, ...), so struct weston_seat has that version's layout:
 *   cc -shared -fPIC -o keyboard-seat.so keyboard-seat.c $(pkg-config --cflags libweston-14)
 *   weston --backend=headless-backend.so --modules=$PWD/keyboard-seat.so
 */
#include <stdlib.h>

#include <libweston/libweston.h>

/* The one thing that is not public: libweston has no public call that makes a seat, since
 * only its input back ends make seats. These two are exported by libweston (10 up to 14 at
 * least, with these signatures) for those back ends, but declared only in its private
 * libweston-internal.h, which is not installed. */
void weston_seat_init(struct weston_seat *seat, struct weston_compositor *compositor,
                      const char *seat_name);
int weston_seat_init_keyboard(struct weston_seat *seat, struct xkb_keymap *keymap);

/* The entry point weston calls for each module named by --modules; declared in weston's own
 * weston.h, which Debian 13 no longer installs. */
WL_EXPORT int wet_module_init(struct weston_compositor *compositor, int *argc, char *argv[]);

WL_EXPORT int wet_module_init(struct weston_compositor *compositor, int *argc, char *argv[]) {
  (void)argc;
  (void)argv;
  /* Lives as long as the compositor: weston has no unload hook for modules. */
  struct weston_seat *seat = calloc(1, sizeof *seat);
  if (seat == NULL) return -1;
  weston_seat_init(seat, compositor, "default");
  /* NULL: the compositor's default keymap. */
  return weston_seat_init_keyboard(seat, NULL);
}
