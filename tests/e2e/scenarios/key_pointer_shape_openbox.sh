# key_pointer_shape under a window manager (openbox, which frames the window
# and moves the focus as a desktop does): the same keys with the pointer at
# rest, one at a time and queued behind the held editor.

WINDOW_MANAGER=openbox

# shellcheck source=key_pointer_shape.sh
source "$(dirname "${BASH_SOURCE[0]}")/key_pointer_shape.sh"
