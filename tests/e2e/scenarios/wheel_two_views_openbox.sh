# wheel_two_views under a window manager (openbox, which frames the window
# and moves the focus as a desktop does): the same notches of the real X
# server's pointer over the front view and then the top view, far apart,
# close together and queued behind the held editor.

WINDOW_MANAGER=openbox

# shellcheck source=wheel_two_views.sh
source "$(dirname "${BASH_SOURCE[0]}")/wheel_two_views.sh"
