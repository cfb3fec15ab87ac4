# arrow_lit_by_keys under a window manager (openbox, which frames the window
# and moves the focus as a desktop does): the same keys with the pointer at
# rest, one at a time and queued behind the held editor.

WINDOW_MANAGER=openbox

# shellcheck source=arrow_lit_by_keys.sh
source "$(dirname "${BASH_SOURCE[0]}")/arrow_lit_by_keys.sh"
