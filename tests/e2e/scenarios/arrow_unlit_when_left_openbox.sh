# arrow_unlit_when_left under a window manager (openbox, which frames the
# window and gives the focus to the other program's window as a desktop
# does): the same lights and ways off the arrow, one at a time and queued.

WINDOW_MANAGER=openbox

# shellcheck source=arrow_unlit_when_left.sh
source "$(dirname "${BASH_SOURCE[0]}")/arrow_unlit_when_left.sh"
