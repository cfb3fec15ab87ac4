# file_list_keys under a window manager (openbox, which frames the window
# and moves the focus as a desktop does): the same keys, one at a time and
# queued behind the held editor, from the real keyboard.

WINDOW_MANAGER=openbox

# shellcheck source=file_list_keys.sh
source "$(dirname "${BASH_SOURCE[0]}")/file_list_keys.sh"
