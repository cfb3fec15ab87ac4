# arrows_cut_in_drags under a window manager (openbox, which frames the
# window and moves the focus as a desktop does).

WINDOW_MANAGER=openbox

# shellcheck source=arrows_cut_in_drags.sh
source "$(dirname "${BASH_SOURCE[0]}")/arrows_cut_in_drags.sh"
