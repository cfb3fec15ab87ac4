# press_3d_active under a window manager (openbox, which frames the window
# and moves the focus as a desktop does): the same presses of the real
# pointer, one at a time and queued behind the held editor.

WINDOW_MANAGER=openbox

# shellcheck source=press_3d_active.sh
source "$(dirname "${BASH_SOURCE[0]}")/press_3d_active.sh"
