# wheel_after_layout under a window manager (openbox, which frames the
# window and moves the focus as a desktop does): the same keys, clicks and
# notches of the real X server's pointer and keyboard, one at a time and
# queued behind the held editor.

WINDOW_MANAGER=openbox

# shellcheck source=wheel_after_layout.sh
source "$(dirname "${BASH_SOURCE[0]}")/wheel_after_layout.sh"
