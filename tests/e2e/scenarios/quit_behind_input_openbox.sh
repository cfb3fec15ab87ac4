# quit_behind_input under a window manager (openbox, which frames the
# window and closes it on Alt+F4, as a desktop does): the same clicks
# queued behind the stopped editor, then the window's close.

WINDOW_MANAGER=openbox

# shellcheck source=quit_behind_input.sh
source "$(dirname "${BASH_SOURCE[0]}")/quit_behind_input.sh"
