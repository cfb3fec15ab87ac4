# arrows_without_views_save under a window manager (openbox): the same keys
# from the real keyboard, but for Ctrl+Alt and Shift+Alt with an arrow,
# which openbox takes for itself.

WINDOW_MANAGER=openbox
ARROWS_PAGE=save

# shellcheck source=arrows_without_views.sh
source "$(dirname "${BASH_SOURCE[0]}")/arrows_without_views.sh"
