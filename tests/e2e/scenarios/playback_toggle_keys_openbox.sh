# playback_toggle_keys under a window manager (openbox, which frames the
# window and moves the focus as a desktop does): the same Ctrl+click and
# Return on the texture page's Anim, from the real pointer and keyboard.

WINDOW_MANAGER=openbox

# shellcheck source=playback_toggle_keys.sh
source "$(dirname "${BASH_SOURCE[0]}")/playback_toggle_keys.sh"
