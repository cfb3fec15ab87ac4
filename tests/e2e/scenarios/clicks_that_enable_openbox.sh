# clicks_that_enable under a window manager (openbox, which frames the
# window and moves the focus as a desktop does): the same clicks of the
# real X server's pointer, one at a time and queued behind the held editor.

WINDOW_MANAGER=openbox

# shellcheck source=clicks_that_enable.sh
source "$(dirname "${BASH_SOURCE[0]}")/clicks_that_enable.sh"
