#!/usr/bin/env bash
# Runs a validator on a file, skipping with a message where the validator is not installed.
# Usage: validate.sh TOOL ARGUMENT...
set -euo pipefail
if ! command -v "$1" >/dev/null; then
  echo "skipped: $1 is not installed (scripts/setup installs it)"
  exit 77
fi
exec "$@"
