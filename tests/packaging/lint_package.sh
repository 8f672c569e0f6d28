#!/usr/bin/env bash
# Runs lintian on the Debian package: no errors, no warnings, and none of its hardening tags, whatever
# their level (some are only informational).
# Usage: lint_package.sh PACKAGE_DIR hardened|hardened-unfortified|unhardened
set -euo pipefail
package_dir=$1 hardening=$2

packages=("$package_dir"/wyrdling_*_amd64.deb)
if [ ! -f "${packages[0]}" ]; then
  echo "skipped: no package was built (see the package_build test)"
  exit 77
fi
if ! command -v lintian >/dev/null; then
  echo "skipped: lintian is not installed (scripts/setup installs it)"
  exit 77
fi
status=0
report=$(lintian --fail-on error,warning --display-info "${packages[0]}") || status=$?
[ -z "$report" ] || echo "$report"
if [ "$hardening" = hardened-unfortified ]; then
  # A debugging or sanitizer build calls the plain C library functions.
  report=$(grep -v 'hardening-no-fortify-functions' <<<"$report" || true)
fi
if [ "$hardening" = unhardened ]; then
  echo "hardening not checked: the build was configured without it"
elif grep -q 'hardening-' <<<"$report"; then
  echo "lintian finds the programs not hardened"
  exit 1
fi
exit "$status"
