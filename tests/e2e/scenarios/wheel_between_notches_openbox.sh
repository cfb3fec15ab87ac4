# wheel_between_notches under a window manager (openbox, which frames the
# window and moves the focus as a desktop does): the same steps between the
# real X server's notches over the front view, apart, close together and
# queued behind the held editor. Openbox holds the pointer at the press of
# the drag with Space held while Space's release goes on: the press still
# takes the hand.

WINDOW_MANAGER=openbox

# shellcheck source=wheel_between_notches.sh
source "$(dirname "${BASH_SOURCE[0]}")/wheel_between_notches.sh"
