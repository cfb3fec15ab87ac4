# quit_behind_3d_presses under a window manager (openbox, which frames the
# window and closes it on Alt+F4, as a desktop does): the same clicks in
# the 3D view queued behind the stopped editor, then the window's close.

WINDOW_MANAGER=openbox

# shellcheck source=quit_behind_3d_presses.sh
source "$(dirname "${BASH_SOURCE[0]}")/quit_behind_3d_presses.sh"
