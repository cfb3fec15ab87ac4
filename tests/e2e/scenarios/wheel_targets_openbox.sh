# wheel_targets under a window manager (openbox, which frames the window and
# moves the focus as a desktop does): the same notches, keys and clicks of
# the real X server's pointer and keyboard, one at a time and queued behind
# the held editor.

WINDOW_MANAGER=openbox

# shellcheck source=wheel_targets.sh
source "$(dirname "${BASH_SOURCE[0]}")/wheel_targets.sh"
