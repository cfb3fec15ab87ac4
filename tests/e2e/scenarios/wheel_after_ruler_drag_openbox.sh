# wheel_after_ruler_drag under a window manager (openbox, which frames the
# window and moves the focus as a desktop does): the same notches and ruler
# drag of the real X server's pointer, one at a time and queued behind the
# held editor.

WINDOW_MANAGER=openbox

# shellcheck source=wheel_after_ruler_drag.sh
source "$(dirname "${BASH_SOURCE[0]}")/wheel_after_ruler_drag.sh"
