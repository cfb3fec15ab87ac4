# arrows_without_views on the save page: its name field holding the keys,
# given them by a press with Ctrl and being edited; then the object
# editor's name field holding them, where the arrows nudge.

ARROWS_PAGE=save

# shellcheck source=arrows_without_views.sh
source "$(dirname "${BASH_SOURCE[0]}")/arrows_without_views.sh"
