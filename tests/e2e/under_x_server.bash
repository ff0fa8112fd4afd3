# Runs a test program on a private X server of its own, which it finds through DISPLAY, and answers its exit status.
# Usage: under_x_server.bash <program> [argument...]
set -uo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/session.bash"
[ $# -ge 1 ] || { echo "usage: $0 <program> [argument...]" >&2; exit 2; }
start_x_server
"$@"
exit $?
