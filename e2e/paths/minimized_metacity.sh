# shellcheck shell=bash
# The programs menu minimized and brought back, under metacity.
# shellcheck source=e2e/paths/minimized.sh
. "$(dirname "${BASH_SOURCE[0]}")/minimized.sh"
