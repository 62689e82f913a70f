# shellcheck shell=bash
# A trainer window and the programs menu put away and brought back, under icewm.
# shellcheck source=e2e/paths/minimized.sh
. "$(dirname "${BASH_SOURCE[0]}")/minimized.sh"
