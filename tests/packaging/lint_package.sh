#!/usr/bin/env bash
# Runs lintian on the Debian package.
# Usage: lint_package.sh PACKAGE_DIR
set -euo pipefail
package_dir=$1

packages=("$package_dir"/wyrdling_*_amd64.deb)
if [ ! -f "${packages[0]}" ]; then
  echo "skipped: no package was built (see the package_build test)"
  exit 77
fi
if ! command -v lintian >/dev/null; then
  echo "skipped: lintian is not installed (scripts/setup installs it)"
  exit 77
fi
# Warnings and notes are shown; only errors fail.
lintian --fail-on error --display-info "${packages[0]}"
