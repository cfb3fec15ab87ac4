# arrows_without_views (the load page) under a window manager (openbox,
# which frames the window and moves the focus as a desktop does): the same
# keys from the real keyboard, one at a time and queued behind the held
# editor, but for Ctrl+Alt and Shift+Alt with an arrow, which openbox takes
# for itself.

WINDOW_MANAGER=openbox

# shellcheck source=arrows_without_views.sh
source "$(dirname "${BASH_SOURCE[0]}")/arrows_without_views.sh"
