# shellcheck shell=bash
# fail WHAT [DETAIL...]: reports a failure of a script that judges something (the scripts'
# tests in scripts/tests/, the end-to-end run, the benchmark), which sources this file: "FAIL:
# WHAT" and each DETAIL on a line of its own on the standard error, then what the script's own
# fail_context prints, if it defines one (the end-to-end run adds the screen and the program).
# It ends the script with 1, unless the script set fail_goes_on=1 to judge every case of a
# table: then it counts the failure in $failures, and the script ends with 1 when any failed.
failures=0
fail() {
  echo "FAIL: $1" >&2
  if [ $# -gt 1 ]; then printf '%s\n' "${@:2}" >&2; fi
  if declare -F fail_context >/dev/null; then fail_context >&2; fi
  failures=$((failures + 1))
  if [ "${fail_goes_on:-}" != 1 ]; then exit 1; fi
}
