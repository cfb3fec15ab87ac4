# playback_queued_tabs under a window manager (openbox, which frames the
# window and moves the focus as a desktop does): the same tabs queued
# behind playback on the bone page's animate tab, by the real pointer.

WINDOW_MANAGER=openbox

# shellcheck source=playback_queued_tabs.sh
source "$(dirname "${BASH_SOURCE[0]}")/playback_queued_tabs.sh"
