# orbit_held under a window manager (openbox, which frames the window and
# moves the focus as a desktop does): the same drags of the real pointer,
# as they come and queued behind the held editor.

WINDOW_MANAGER=openbox

# shellcheck source=orbit_held.sh
source "$(dirname "${BASH_SOURCE[0]}")/orbit_held.sh"
