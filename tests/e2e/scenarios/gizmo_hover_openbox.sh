# gizmo_hover under a window manager (openbox, which frames the window and
# moves the focus as a desktop does): the same keys and moves, queued behind
# the held editor and one at a time, from the real keyboard and pointer.

WINDOW_MANAGER=openbox

# shellcheck source=gizmo_hover.sh
source "$(dirname "${BASH_SOURCE[0]}")/gizmo_hover.sh"
