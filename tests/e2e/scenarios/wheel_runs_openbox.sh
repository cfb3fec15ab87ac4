# wheel_runs under a window manager (openbox, which frames the window and
# moves the focus as a desktop does): the same notches, moves and keys of
# the real X server's pointer and keyboard, one at a time and queued
# behind the held editor.

WINDOW_MANAGER=openbox

# shellcheck source=wheel_runs.sh
source "$(dirname "${BASH_SOURCE[0]}")/wheel_runs.sh"
