/* The entry points of libwarcore.so, for the application shell of a platform.
 *
 * The shell owns the surface and an OpenGL ES 2 context, and makes every call on the thread where that context is
 * current. It calls warcore_load, warcore_set_folders and warcore_surface_start in this order, then warcore_frame
 * for each display frame and the others as events arrive. Events before the surface has started are ignored.
 */
#pragma once

#ifdef __cplusplus
extern "C" {
#endif

#pragma GCC visibility push(default)

/* Hands the platform's virtual machine, if it has one, to the platform bridge. Gives the native interface version. */
int warcore_load(void* virtual_machine);
/* Two folders that exist: the game's files, and the place for its settings and updates. */
void warcore_set_folders(const char* resource_root, const char* writable_path);
/* Every line of the log goes to stderr, as long as this has not been given 0; the errors always do. */
void warcore_set_verbose(int verbose);

/* Launches the game on a surface of this size in pixels, and runs its first script. Later calls do nothing. */
void warcore_surface_start(int width, int height);
void warcore_surface_resize(int width, int height);

/* The seconds from one frame to the next that the game asks for. */
double warcore_frame_interval(void);
/* Lets this much time pass and draws; the shell then shows the surface. Does nothing in the background. */
void warcore_frame(float seconds);
/* Draws again and writes the whole surface to a PNG file. Gives 0 when it cannot. */
int warcore_save_screenshot(const char* path);

enum warcore_touch_phase { WARCORE_TOUCH_BEGAN, WARCORE_TOUCH_MOVED, WARCORE_TOUCH_ENDED, WARCORE_TOUCH_CANCELLED };

/* In pixels from the surface's top left. A finger keeps its id from touch-down to its end. */
struct warcore_finger {
    int id;
    float x;
    float y;
};

/* One event, for all the fingers that share it. */
void warcore_touch(enum warcore_touch_phase phase, const struct warcore_finger* fingers, int count);

/* Not 0 while a text field is attached, which is when a phone shows its keyboard. */
int warcore_wants_text(void);
/* UTF-8; the return key is "\n". */
void warcore_insert_text(const char* text);
void warcore_delete_backward(void);

void warcore_enter_background(void);
void warcore_enter_foreground(void);

#pragma GCC visibility pop

#ifdef __cplusplus
}
#endif
