# lost_releases under a window manager (openbox, which frames the window,
# manages it again when it is mapped anew and moves the focus as a desktop
# does): the same drags whose release went to the desktop or to another
# window that took the focus, on the real X server.

WINDOW_MANAGER=openbox

# shellcheck source=lost_releases.sh
source "$(dirname "${BASH_SOURCE[0]}")/lost_releases.sh"
