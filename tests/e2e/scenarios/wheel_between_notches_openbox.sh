# wheel_between_notches under a window manager (openbox, which frames the
# window and moves the focus as a desktop does): the same steps between the
# real X server's notches over the front view, apart, close together and
# queued behind the held editor. The pan between them is the hand tool's
# drag: a drag begun at once with Space held pans nothing under openbox
# (apart or close alike), which is another matter than the wheel's.

WINDOW_MANAGER=openbox
HAND_TOOL=1

# shellcheck source=wheel_between_notches.sh
source "$(dirname "${BASH_SOURCE[0]}")/wheel_between_notches.sh"
